/*
 * Detail list of the charges between two dates, searchable by item or salesman name, with a total
 * row. Clicking a row remembers its id, number, item, salesman and maker for the toolbar. Modify
 * opens the charge document modally, and that document reads Id from this window. Delete removes
 * the charge and logs it in one transaction. Every activation lists the whole range again, so
 * returning from the document shows the change.
 */
#include "finance/frmChargeListQuery.h"

#include <algorithm>

#include "app/gridprint.h"
#include "app/sharedlog.h"
#include "data/value.h"
#include "forms/grid.h"
#include "forms/rangebar.h"
#include "forms/trap.h"

namespace finance {

namespace {

// Nine columns: the number column, the seven selected columns, and the id at width 0. kAmountCol
// and kIdCol index into this list.
const std::vector<forms::Column> kColumns = {
    {"序号", 600},     {"日期", 1100},   {"单据编号", 1400}, {"支付说明", 2300}, {"费用项目", 900},
    {"业务员", 1000},  {"支付金额", 1000}, {"操作员", 1000},   {"", 0},
};
constexpr const char* kWhat = "费用单";
constexpr int kAmountCol = 6;
constexpr int kIdCol = 8;

}  // namespace

frmChargeListQuery::frmChargeListQuery(ui::Session& s) : AppForm(s, "frmChargeListQuery") {
  Command1.onClick = [this] { forms::RunRead(*this, kWhat, [this] { search(); }); };
  Picture1.onClick = [this] {
    // The picture over the button acts only while the button is enabled.
    if (Command1.enabled()) Command1.onClick();
  };
  txtFrugScan.onKeyPress = [this](int& keyAscii) {
    if (keyAscii == ui::Key::Enter) Command1.onClick();
  };
  mshResult.onClick = [this] { chooseRow(); };
  Toolbar1.onButtonClick = [this](ui::ToolButton& b) { toolbarClicked(b); };
}

void frmChargeListQuery::Form_Load() {
  forms::SetToday(dtpStart, dtpEnd, desktop().today());
  SetChargeListGrid();
}

void frmChargeListQuery::Form_Activate() {
  SetChargeListGrid();
  // Each activation lists all charges of the range again, dropping any search in effect.
  forms::RunRead(*this, kWhat, [this] { QueryChargeList(0, ""); });
}

void frmChargeListQuery::SetChargeListGrid() { forms::SetHeadings(mshResult, kColumns, 2);
mshResult.setCurrent(1, 0); }

void frmChargeListQuery::search() {
  const std::string key = txtFrugScan.text();
  if (value::Trim(key).empty()) QueryChargeList(0, "");
  else QueryChargeList(1, key);
}

void frmChargeListQuery::QueryChargeList(int mode, std::string key) {
  // Single quotes are dropped from the key, so a key typed as O'Neil is searched as ONeil.
  std::erase(key, '\'');
  SetChargeListGrid();
  const std::string base =
      "select operdate as 日期,listnumber as 单据编号,comments as 支付说明,chargetype as 费用项目,"
      "businessman as 业务员,totalprice as 支付金额,operman as 操作员,id from charge "
      "where operdate>=? and operdate<=?";
  const std::string order = " order by id desc";
  const std::string start = dtpStart.value(), end = dtpEnd.value();
  data::Rows rows;
  if (mode == 0) {
    rows = db().query(base + order, {start, end});
    // An empty range leaves the headed grid with its blank row and shows no message.
    if (rows.empty()) return;
  } else {
    rows = db().query(base + " and chargetype = ?" + order, {start, end, key});
    // The key is tried as an item name first, and as a salesman only when no charge has that item.
    if (rows.empty()) rows = db().query(base + " and businessman = ?" + order, {start, end, key});
    if (rows.empty()) {
      MsgBox(ctx().ChargeScanHelp, ui::vbInformation, "信息检索");
      return;
    }
  }
  FillChargeListGrid(rows);
}

void frmChargeListQuery::FillChargeListGrid(const data::Rows& rows) {
  forms::ShowNumberedRows(mshResult, rows);
  mshResult.setCurrent(1, 0);
  // Column 1 is the date column, so 合计 stands under the dates and the total under 支付金额 in column
  // 6.
  forms::AppendTotal(mshResult, 1, "合计", kAmountCol, forms::RunningTotal(mshResult, kAmountCol));
}

void frmChargeListQuery::chooseRow() {
  const int r = mshResult.row();
  // Clicks on the heading row or beyond the rows change nothing, so the previous choice stays.
  if (r <= 0 || r >= mshResult.rows()) return;
  Id = static_cast<std::int32_t>(value::Val(mshResult.textMatrix(r, kIdCol)));
  number_ = mshResult.textMatrix(r, 2);
  item_ = mshResult.textMatrix(r, 4);
  man_ = mshResult.textMatrix(r, 5);
  operator_ = mshResult.textMatrix(r, 7);
}

void frmChargeListQuery::toolbarClicked(ui::ToolButton& button) {
  const std::string& key = button.key();
  // A failing read (of the list again after a void) says so; a void's
  // failing writes say it after their rollback.
  if (key == "Modify") forms::RunTrapped(*this, [this] { modifyCharge(); }, forms::kEntryError);
  else if (key == "Delete") forms::RunTrapped(*this, [this] { voidCharge(); }, forms::kEntryError);
  else if (key == "Print") printList();
  else if (key == "Exit") unload();
}

bool frmChargeListQuery::mayTouch() const {
  const std::string& me = ctx().OperName;
  // Names are compared exactly; the administrator is recognised only by the name 管理员.
  return me == "管理员" || me == operator_;
}

void frmChargeListQuery::modifyCharge() {
  if (number_.empty()) {
    MsgBox("请选择需要修改的单据编号！", ui::vbCritical, "提示");
    return;
  }
  if (!mayTouch()) {
    MsgBox("不能修改其他操作员输入的单据编号！", ui::vbCritical, "提示");
    return;
  }
  // Its return activates this list again, which lists the range anew.
  ctx().forms().get("frmChargeListAdd").show(ui::Modal, this);
}

void frmChargeListQuery::voidCharge() {
  if (number_.empty()) {
    MsgBox("请选择作废单据编号！", ui::vbCritical, "提示");
    return;
  }
  if (!mayTouch()) {
    MsgBox("不能作废其他操作员输入的单据编号！", ui::vbCritical, "提示");
    return;
  }
  const std::string question =
      "确实要作废编号为[" + number_ + "],项目为[" + item_ + "],业务员为[" + man_ + "]的费用单吗?[Y/N]";
  // Any answer other than Yes leaves the charge untouched.
  if (MsgBox(question, ui::vbYesNo, "提示") != ui::vbYes) return;
  auto& conn = db();
  try {
    data::Transaction tx(conn);
    // The row is read before the delete so the log keeps it; the after text stays empty.
    std::string before = app::GetRecordText(conn, "charge", "Id", Id);
    std::string after;
    conn.exec("delete from charge where id=?", {Id});
    app::WriteLog(conn, ctx().shared(), "费用单", "删除", before, after, "Charge");
    tx.commit();
  } catch (const std::exception&) {
    MsgBox(forms::kEntryError, ui::vbCritical, "提示");  // after the rollback; the charge stays
  }
  // The list is searched again with the key still in the box, whether or not the delete succeeded.
  search();
}

void frmChargeListQuery::printList() {
  // The grid is printed as shown, under code 11, with the date range as subtitle. Afterwards the
  // full range is listed again, replacing any searched list.
  app::PrintGrid(ctx(), 11, caption(), forms::RangeText(dtpStart, dtpEnd, "-->"));
  SetChargeListGrid();
  QueryChargeList(0, "");
}

}  // namespace finance
