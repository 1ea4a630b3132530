/*
 * Lists the rows of table pay dated within a range whose list numbers carry the receipt prefixes
 * or the payment prefixes, chosen by ListMode, optionally narrowed to one customer or supplier.
 * Construction wires the query button, its picture, Enter in the scan box, grid clicks and the
 * toolbar. Each activation resets the dates to today and runs an unfiltered query. A grid click
 * copies the row's number, amount, operator, period and id into members. mayChange checks those
 * members before modify opens the write-off document or remove deletes the pay row in a
 * transaction with a log entry.
 */
#include "finance/frmFeeList.h"

#include <algorithm>
#include <exception>

#include "app/gridprint.h"
#include "data/value.h"
#include "forms/grid.h"
#include "forms/rangebar.h"
#include "forms/trap.h"

namespace finance {

frmFeeList::frmFeeList(ui::Session& s) : AppForm(s, "frmFeeList") {
  // The search runs inside RunRead, which is given what() as the name a failed read reports.
  Command1.onClick = [this] { forms::RunRead(*this, what(), [this] { search(); }); };
  Picture2.onClick = [this] { Command1.onClick(); };
  txtFrugScan.onKeyPress = [this](int& key) {
    // Key code 13 is Enter, so pressing Enter in the scan box runs the same query as the button.
    if (key == 13) Command1.onClick();
  };
  mshResult.onClick = [this] { rowClicked(); };
  Toolbar1.onButtonClick = [this](ui::ToolButton& b) { toolbarClicked(b); };
}

void frmFeeList::Form_Activate() {
  // The same form serves receipts and payments, so the caption and search label are set from
  // ListMode on every activation.
  setCaption(payments() ? "付款明细表" : "收款明细表");
  Label3.setCaption(payments() ? "供应商检索：" : "客户检索：");
  forms::SetToday(dtpStart, dtpEnd, desktop().today());
  InitWriteOffGrid();
  forms::RunRead(*this, what(), [this] { QueryWriteOffs(false, ""); });
}

std::string frmFeeList::what() const { return payments() ? "付款明细" : "收款明细"; }

void frmFeeList::InitWriteOffGrid() {
  const bool p = payments();
  forms::SetHeadings(mshResult, {{"序号", 600},
                          {"日期", 1000},
                          {"单据编号", 1350},
                          {p ? "采购单号" : "销售单号", 1400},
                          {"摘要", 1500},
                          {p ? "供应商编号" : "客户编号", 850},
                          {p ? "供应商名称" : "客户名称", 1500},
                          {p ? "付款金额" : "收款金额", 800},
                          {p ? "采购员" : "业务员", 650},
                          {"操作员", 650},
                          {"会计期间", 1000},
                          {"", 0}}, 2);
  mshResult.setCurrent(1, 0);
}

void frmFeeList::search() {
  const std::string text = txtFrugScan.text();
  // Only a blank or all-space key means no filter. Any other text is passed on as typed,
  // untrimmed.
  if (value::Trim(text).empty()) QueryWriteOffs(false, "");
  else QueryWriteOffs(true, text);
}

void frmFeeList::QueryWriteOffs(bool filtered, std::string key) {
  // Single quotes are dropped from the key, so a'b is searched as ab.
  std::erase(key, '\'');
  InitWriteOffGrid();
  const bool p = payments();
  // Columns are aliased to their headings. Receipts show totalprice negated. The unaliased id
  // lands in grid column 11, after the serial column 0 and ten visible ones.
  const std::string base =
      std::string("select operdate as 日期,listnumber as 单据编号,paylistnumber as ") + (p ? "采购单号" : "销售单号") +
      ",comments as 摘要,providernumber as " + (p ? "供应商编号" : "客户编号") + ",providername as " +
      (p ? "供应商名称" : "客户名称") + "," + (p ? "totalprice as 付款金额" : "-totalprice as 收款金额") +
      ",xnote as " + (p ? "采购员" : "业务员") +
      ",operman as 操作员,TreasurerPeriod as 会计期间,id from pay where "
      "(substr(listnumber,1,1)=? or substr(listnumber,1,2)=?) and operdate>=? and operdate<=?";
  // Payments match numbers whose first letter is R or first two letters are FK; receipts match X
  // or SK. For example, SK0001 matches through the two-letter test.
  const data::Params params{p ? "R" : "X", p ? "FK" : "SK", dtpStart.value(), dtpEnd.value()};
  const std::string order = " order by id desc";
  // Each search adds at most one condition with its single pattern parameter, after the four range
  // parameters. Rows come newest id first.
  auto run = [&](const std::string& cond, const std::string& pattern) {
    data::Params all = params;
    if (!cond.empty()) all.emplace_back(pattern);
    return db().query(base + cond + order, all);
  };
  data::Rows rows;
  if (!filtered) {
    rows = run("", "");
  } else if (value::IsNumeric(key)) {
    // A numeric key matches supplier or customer numbers by prefix: 12 finds 12 and 123.
    rows = run(" and providernumber like ?", key + "%");
  } else {
    // Text is first sought anywhere in pyjm; names are searched, also anywhere, only when that
    // finds nothing.
    rows = run(" and pyjm like ?", "%" + key + "%");
    if (rows.empty()) rows = run(" and providername like ?", "%" + key + "%");
  }
  // An empty unfiltered result leaves only the headings and says nothing. An empty filtered result
  // shows the scan help.
  if (!rows.empty()) ShowWriteOffs(rows);
  else if (filtered)
    MsgBox(p ? ctx().ProviderScanHelp : ctx().CustomerScanHelp, ui::vbInformation,
           p ? "供应商信息检索" : "客户信息检索");
}

void frmFeeList::ShowWriteOffs(const data::Rows& rows) {
  forms::ShowNumberedRows(mshResult, rows);
  mshResult.setCurrent(1, 0);
  // Column 11 keeps the id for rowClicked but is hidden: blank heading and zero width.
  mshResult.setTextMatrix(0, 11, "");
  mshResult.setColWidth(11, 0);
}

void frmFeeList::rowClicked() {
  // A click on the heading row counts as row 0 and so clears what was remembered.
  const int r = mshResult.mouseRow() == 0 ? 0 : mshResult.row();
  if (r <= 0 || mshResult.textMatrix(r, 2).empty()) {
    // The click replaces the remembered row: a row no longer listed is
    // never modified or voided.
    listNumber_.clear();
    amount_.clear();
    operator_.clear();
    period_.clear();
    Id = 0;
    MsgBox("请选择记录！", ui::vbCritical, "提示");
    return;
  }
  listNumber_ = mshResult.textMatrix(r, 2);
  // The amount is formatted only for the void confirmation message.
  amount_ = value::Format(mshResult.textMatrix(r, 7), "#.00");
  operator_ = mshResult.textMatrix(r, 9);
  period_ = mshResult.textMatrix(r, 10);
  // The id is read back from hidden column 11.
  Id = static_cast<std::int32_t>(value::Val(mshResult.textMatrix(r, 11)));
}

bool frmFeeList::mayChange() {
  if (mshResult.row() <= 0 || listNumber_.empty()) {
    MsgBox("请选择记录！", ui::vbCritical, "提示");
    return false;
  }
  // A row may change only if the logged-in operator entered it and it belongs to the current
  // accounting period.
  if (!app::IsLoginOperator(ctx().shared(), operator_)) {
    MsgBox("抱歉,不能删除其他操作员单据！", ui::vbCritical, "提示");
    return false;
  }
  if (period_ != ctx().CurPeriod) {
    MsgBox("该单据不属于当前月份（会计期间），不能作废！", ui::vbCritical, "提示");
    return false;
  }
  return true;
}

void frmFeeList::modify() {
  if (!mayChange()) return;
  ctx().forms().get("frmReturnMoneyList").show(ui::Modal);
}

void frmFeeList::remove() {
  if (!mayChange()) return;
  const std::string word = payments() ? "付款单" : "收款单";
  if (MsgBox("确实作废单据号为【" + listNumber_ + "】,金额为【" + amount_ + "】的" + word + "吗[Y/N]?", ui::vbYesNo,
             "提示") == ui::vbYes) {
    bool done = false;
    try {
      // Reading the old record, deleting and logging share one transaction. Any exception skips
      // commit and leaves done false.
      data::Transaction tx(db());
      std::string before = app::GetRecordText(db(), "pay", "ID", Id);
      db().exec("delete from pay where id=?", {Id});
      // The log's after-text is empty because the row no longer exists.
      std::string after;
      app::WriteLog(db(), ctx().shared(), payments() ? "采购付款单" : "销售收款单", "作废", before, after, "pay");
      tx.commit();
      done = true;
    } catch (const std::exception&) {
    }
    // Said after the rollback: the document stays.
    if (done)
      MsgBox(word + "作废完成！", ui::vbInformation, "提示");
    else
      MsgBox(forms::kEntryError, ui::vbCritical, "提示");
  }
  // The list is read again whether or not the void was confirmed.
  search();
}

void frmFeeList::toolbarClicked(ui::ToolButton& button) {
  const std::string& key = button.key();
  // A failing read (the list read again after a change among them) says so;
  // the void's own writes say it after their rollback.
  if (key == "Modify")
    forms::RunTrapped(*this, [this] { modify(); }, forms::kEntryError);
  else if (key == "Remove")
    forms::RunTrapped(*this, [this] { remove(); }, forms::kEntryError);
  else if (key == "Print")
    app::PrintGrid(ctx(), 33, caption(), forms::RangeText(dtpStart, dtpEnd));
  else if (key == "Exit") unload();
}

}  // namespace finance
