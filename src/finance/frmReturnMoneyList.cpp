/*
 * Enters or modifies one write-off document, either a sales receipt or a purchase payment, as
 * chosen by ctx().ListMode at load. A partner is found through GetCustomer. ProcResult then
 * computes the partner's figures with ComputePartnerFigures, reads the partner's documents from
 * the scratch table paytmp, fills the document combo and lists the documents in the grid. paytmp
 * is emptied at load and by newAdd. save checks the entries, then writes one pay row and its log
 * entry in a transaction and locks the entry fields. In modification the pay id comes from
 * frmFeeList, and loadWriteOff fills the window from that row.
 */
#include "finance/frmReturnMoneyList.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

#include "app/listmode.h"
#include "app/writepay.h"
#include "data/value.h"
#include "finance/frmFeeList.h"
#include "forms/grid.h"
#include "forms/look.h"
#include "forms/trap.h"
#include "ledger/numbering.h"

namespace finance {

namespace LM = app::listmode;

namespace {

// Label passed to RunRead so that failing reads in this window are reported under one name.
constexpr const char* kWhat = "往来帐款";
constexpr ui::Colour kGreen = ui::rgb(0, 192, 0);

// Paints a whole row green with window-background text. It is used for the heading row and the
// totals row.
void PaintRow(ui::FlexGrid& grid, int r) {
  for (int c = 0; c < grid.cols(); ++c) {
    grid.setCellBackColorAt(r, c, kGreen);
    grid.setCellForeColorAt(r, c, ui::vbWindowBackground);
  }
}

}  // namespace

frmReturnMoneyList::frmReturnMoneyList(ui::Session& s) : AppForm(s, "frmReturnMoneyList") {
  Toolbar1.onButtonClick = [this](ui::ToolButton& b) { toolbarClicked(b); };
  txtCustomerNumber.onKeyPress = [this](int& key) {
    // Key code 13 is Enter, which runs the partner search.
    if (key == 13) forms::RunRead(*this, kWhat, [this] { searchPartner(); });
  };
  // Typing in the partner number clears every figure derived from the previous partner.
  txtCustomerNumber.onChange = [this] { partnerEdited(); };
  TabStrip1.onClick = [this] {
    // Tab index 1 lists only documents with a nonzero balance. Any other index lists all of them.
    forms::RunRead(*this, kWhat, [this] { listDocuments(TabStrip1.selectedIndex() == 1); });
  };
  // Choosing a document fills in its remaining balance and its salesman.
  comPayListNumber.onClick = [this] { forms::RunRead(*this, kWhat, [this] { documentChosen(); }); };
  mshResult.onDblClick = [this] { gridDblClicked(); };
}

void frmReturnMoneyList::Form_Load() {
  // The mode decides both the side (customer or supplier) and whether this is a modification, and
  // it is fixed for the life of the window.
  mode_ = ctx().ListMode;
  side_ = SideOfMode(mode_);
  // New is disabled at load because the entry fields start open, so a document is already being
  // entered.
  Toolbar1.button("NewAdd").setEnabled(false);
  LabRq.setCaption(desktop().today());
  labMakeList.setCaption(ctx().OperName);
  applyMode();
  setGridHeadings();
  if (modifying()) {
    // Without a loaded frmFeeList the id is 0. loadWriteOff then finds no pay row and blanks the
    // fields.
    payId_ = ctx().forms().has("frmFeeList") ? ctx().forms().instance<frmFeeList>("frmFeeList").Id : 0;
    Toolbar1.button("NewAdd").setVisible(false);
    txtCustomerNumber.setEnabled(false);
    // The partner of a stored write-off cannot be changed, so the search box is locked and
    // coloured as locked.
    txtCustomerNumber.setLocked(true);
    txtCustomerNumber.setBackColor(forms::kLockedColour);
  }
  forms::RunRead(*this, kWhat, [this] {
    // The salesman combo is filled from the seller table in work-number order. save checks its
    // text against the same table.
    const data::Rows men = db().query("select name from seller order by worknumber");
    comMan.clear();
    for (const auto& r : men) comMan.addItem(value::Trim(r.at(0)));
    // The scratch table is emptied before any partner's documents are read into it.
    db().exec("delete from paytmp");
    if (modifying()) loadWriteOff();
  });
}

void frmReturnMoneyList::applyMode() {
  const bool sup = supplier();
  // The default branch covers sales write-off mode and any mode not listed.
  switch (mode_) {
    case LM::kPurchaseWriteOff: setCaption("采购付款单"); break;
    case LM::kReceiptDetails: setCaption("销售收款单修改"); break;
    case LM::kPaymentDetails: setCaption("采购付款单修改"); break;
    default: setCaption("销售收款单"); break;
  }
  Label3.setCaption(sup ? "供货单位检索：" : "客户检索：");
  Label1.setCaption(sup ? "供货单位：" : "客户名称：");
  Label5.setCaption(sup ? "本期付款：" : "本期还款：");
  Label9.setCaption(sup ? "付款金额：" : "收款金额：");
  Label8.setCaption(sup ? "采购员：" : "业 务 员：");
  Label13.setCaption(sup ? "选择采购单据：" : "选择冲帐单据：");
  // The tabs are rebuilt with the side's texts. Their keys stay LIST and ALLLIST.
  TabStrip1.clear();
  TabStrip1.add(sup ? "欠款采购单据" : "欠款销售单据", "LIST");
  TabStrip1.add(sup ? "所有采购单据" : "所有销售单据", "ALLLIST");
}

void frmReturnMoneyList::loadWriteOff() {
  const auto row = db().first("select * from pay where id=?", {payId_});
  // With no pay row, the entry fields are blanked and the partner figures are not computed.
  if (!row) {
    for (ui::TextBox* t : {&txtCustomerNumber, &txtCustomerName, &txtPyJm, &txtGetPrice, &txtDigest}) t->setText("");
    labListNumber.setCaption("");
    comPayListNumber.setText("");
    return;
  }
  const auto& r = *row;
  txtCustomerNumber.setText(r["providernumber"]);
  txtCustomerName.setText(r["providername"]);
  txtPyJm.setText(r["pyjm"]);
  labListNumber.setCaption(r["listnumber"]);
  comPayListNumber.setText(r["paylistnumber"]);
  // The absolute value is shown because save stores a sales amount negated and a payment amount
  // positive.
  txtGetPrice.setText(value::NumText(std::fabs(value::Val(r["totalprice"]))));
  comMan.setText(r["xnote"]);
  txtDigest.setText(r["comments"]);
  // The stored partner number is run through the normal search. GetCustomer then picks the exact
  // match if the number also begins other numbers.
  searchPartner();
}

int frmReturnMoneyList::GetCustomer(int mode, const std::string& key) {
  const std::string table = supplier() ? "provider" : "customer";
  // Mode 0 only checks whether the side has any partner: it returns 2 if so, otherwise 0, and puts
  // nothing in place.
  if (mode == 0) return db().first("select id from " + table) ? 2 : 0;
  if (mode != 1) return 0;
  data::Rows rows;
  // A numeric key is matched as a prefix of the partner number. For example, "12" finds 12, 120
  // and 1203.
  if (value::IsNumeric(key)) {
    rows = db().query("select * from " + table + " where providernumber like ? order by id", {key + "%"});
  } else {
    // Any other key is matched anywhere in the pinyin code first, and only when that finds
    // nothing, anywhere in the name.
    rows = db().query("select * from " + table + " where pyjm like ? order by id", {"%" + key + "%"});
    if (rows.empty())
      rows = db().query("select * from " + table + " where providername like ? order by id", {"%" + key + "%"});
  }
  if (rows.empty()) return 0;
  if (rows.size() == 1) {
    // A single match is put in place at once, and 1 is returned.
    ProcResult(rows[0]);
    return 1;
  }
  // A stored partner number that begins other partners' numbers: the
  // modification takes the partner whose number is the stored one.
  if (modifying()) {
    for (const auto& r : rows)
      if (r["providernumber"] == key) {
        ProcResult(r);
        return 1;
      }
  }
  // Several matches with no exact number to pick return 2 and leave the choice to the lookup
  // window.
  return 2;
}

void frmReturnMoneyList::searchPartner() {
  ScanKey = value::Trim(txtCustomerNumber.text());
  // Apostrophes are stripped from the key, and the stripped key is also what ScanKey keeps.
  std::erase(ScanKey, '\'');
  const int found = GetCustomer(ScanKey.empty() ? 0 : 1, ScanKey);
  if (found == 0) {
    // Found 0 covers both "no partner matches" and "the side has no partners at all", and the same
    // help text is shown for either.
    MsgBox(supplier() ? ctx().ProviderScanHelp : ctx().CustomerScanHelp, ui::vbInformation, "信息检索");
    return;
  }
  // Stops when one partner is already in place, or when the lookup window is not loaded.
  if (found != 2 || !ctx().forms().has("frmProviderQueryWindow")) return;
  // Several partners (or every partner for an empty key): the lookup serves
  // this window in modes 22 and 23 and hands the choice to ProcResult.
  if (mode_ != LM::kSalesWriteOff && mode_ != LM::kPurchaseWriteOff) return;
  ctx().ListMode = mode_;
  ctx().forms().instance("frmProviderQueryWindow").show(ui::Modal, this);
}

void frmReturnMoneyList::ProcResult(const data::Row& rst) {
  // The partner's figures and documents are read before any of it is shown.
  const std::string excluded = modifying() ? labListNumber.caption() : "";
  const PartnerFigures f =
      ComputePartnerFigures(db(), side_, value::Trim(rst["providernumber"]), ctx().CurPeriod, excluded);
  // paytmp is read right after the figures are computed. Only documents with a positive remaining
  // balance are offered in the combo.
  const data::Rows owing = db().query("select listnumber from paytmp where val(leftmoney)>0 order by id");
  txtCustomerNumber.setText(rst["providernumber"]);
  txtPyJm.setText(rst["pyjm"]);
  txtCustomerName.setText(rst["providername"]);
  txtInitPrice.setText(f.opening);
  // In modification the document number typed before is kept as the combo text while its list is
  // rebuilt.
  const std::string kept = modifying() ? comPayListNumber.text() : "";
  comPayListNumber.clear();
  comPayListNumber.setText(kept);
  for (const auto& r : owing) comPayListNumber.addItem(r.at(0));
  // If tab 1 is already selected the documents are listed again. Otherwise tab 1 is selected.
  if (TabStrip1.selectedIndex() == 1) listDocuments(true);
  else TabStrip1.select(1);
  txtNowHappenPrice.setText(f.period);
  txtNowReturnPrice.setText(f.settled);
  txtNowLeftPrice.setText(f.closing);
}

void frmReturnMoneyList::partnerEdited() {
  // In modification the partner number is locked, so nothing derived from it is cleared.
  if (modifying()) return;
  for (ui::TextBox* t : {&txtPyJm, &txtCustomerName, &txtInitPrice, &txtNowHappenPrice, &txtNowReturnPrice,
                         &txtNowLeftPrice, &txtGetPrice, &txtDigest})
    t->setText("");
  comPayListNumber.clear();
  comPayListNumber.setText("");
  setGridHeadings();
}

void frmReturnMoneyList::setGridHeadings() {
  const bool sup = supplier();
  // Column 0 numbers the rows. Columns 5 to 7 hold the amount owed, the amount settled and the
  // amount remaining, and their texts follow the side.
  forms::SetHeadings(mshResult, {{"序号", 600},
                          {"单据编号", 1400},
                          {"日期", 1135},
                          {sup ? "采购员" : "销售员", 800},
                          {"品种", 600},
                          {sup ? "应付帐款" : "应收帐款", 1200},
                          {sup ? "已付帐款" : "已收帐款", 1400},
                          {"剩余帐款", 1400}}, 2);
  mshResult.setCurrent(1, 0);
  PaintRow(mshResult, 0);
}

void frmReturnMoneyList::listDocuments(bool outstandingOnly) {
  setGridHeadings();
  const bool sup = supplier();
  std::string sql = std::string("select listnumber as 单据编号,operdate as 日期,businessman as ") +
                    (sup ? "采购员" : "销售员") + ",kind as 品种,vbformat(paymoney,'#.00') as " +
                    (sup ? "应付帐款" : "应收帐款") + ",vbformat(balancemoney,'#.00') as " +
                    (sup ? "已付帐款" : "已收帐款") + ",vbformat(leftmoney,'#.00') as 剩余帐款 from paytmp";
  // The filter keeps any nonzero balance, of either sign.
  if (outstandingOnly) sql += " where val(leftmoney)<>0";
  const data::Rows rows = db().query(sql + " order by id");
  // With no documents the grid keeps only the headings, and no totals row is added.
  if (rows.empty()) return;
  forms::ShowNumberedRows(mshResult, rows);
  mshResult.setCurrent(1, 0);
  double totals[3];
  // The totals of columns 5 to 7 are taken before the totals row is appended, so that row does not
  // count itself.
  for (int i = 0; i < 3; ++i) totals[i] = forms::RunningTotal(mshResult, 5 + i);
  forms::AppendTotal(mshResult, 1, "合计", 5, totals[0]);
  // The last row is now the totals row. Columns 6 and 7 are filled in here, and column 5 by
  // AppendTotal.
  const int last = mshResult.rows() - 1;
  mshResult.setTextMatrix(last, 6, value::Format(totals[1], "#.00"));
  mshResult.setTextMatrix(last, 7, value::Format(totals[2], "#.00"));
  PaintRow(mshResult, 0);
  PaintRow(mshResult, last);
  mshResult.setCurrent(1, 0);
}

void frmReturnMoneyList::documentChosen() {
  const std::string number = comPayListNumber.text();
  if (number.empty()) return;
  const auto row = db().first("select leftmoney,businessman from paytmp where listnumber=?", {number});
  if (!row) return;
  // The amount defaults to the document's remaining balance. For example, with a leftmoney of 350
  // the amount box shows 350 formatted to two decimals.
  txtGetPrice.setText(value::Format(row->at(0), "#.00"));
  comMan.setText(row->at(1));
}

void frmReturnMoneyList::gridDblClicked() {
  const int r = mshResult.mouseRow();
  // Row 0 is the heading row and the last row is the totals row, so neither names a document.
  if (r <= 0 || r >= mshResult.rows() - 1) {
    MsgBox("请选择记录！", ui::vbCritical, "提示");
    return;
  }
  // Column 1 holds the document number.
  pListNumber = mshResult.textMatrix(r, 1);
  if (ctx().forms().has("frmStoreUpListQuery")) ctx().forms().get("frmStoreUpListQuery").show(ui::Modal);
}

void frmReturnMoneyList::setEntryOpen(bool open) {
  // Only the fields the user types into are switched. The computed figures stay locked from design
  // time.
  const ui::Colour colour = open ? ui::vbWindowBackground : forms::kLockedColour;
  for (ui::TextBox* t : {&txtCustomerNumber, &txtGetPrice, &txtDigest}) {
    t->setLocked(!open);
    t->setBackColor(colour);
  }
  for (ui::ComboBox* c : {&comMan, &comPayListNumber}) {
    c->setLocked(!open);
    c->setBackColor(colour);
  }
}

void frmReturnMoneyList::newAdd() {
  for (ui::TextBox* t : {&txtCustomerNumber, &txtCustomerName, &txtPyJm, &txtInitPrice, &txtNowHappenPrice,
                         &txtNowReturnPrice, &txtNowLeftPrice, &txtDigest, &txtGetPrice})
    t->setText("");
  labListNumber.setCaption("");
  comPayListNumber.clear();
  comPayListNumber.setText("");
  comMan.setText("");
  setGridHeadings();
  setEntryOpen(true);
  // The previous partner's documents are dropped from the scratch table.
  db().exec("delete from paytmp");
  // New stays disabled until a save completes, and Save stays enabled until then.
  Toolbar1.button("NewAdd").setEnabled(false);
  Toolbar1.button("Save").setEnabled(true);
  txtCustomerNumber.setFocus();
}

// Always returns false, after showing the text as an error.
bool frmReturnMoneyList::refuse(const std::string& text) {
  MsgBox(text, ui::vbCritical, "提示");
  return false;
}

void frmReturnMoneyList::save() {
  const std::string date = LabRq.caption();
  const std::string number = value::Trim(txtCustomerNumber.text());
  const std::string name = value::Trim(txtCustomerName.text());
  const std::string pyjm = value::Trim(txtPyJm.text());
  const std::string note = value::Trim(txtDigest.text());
  const std::string man = value::Trim(comMan.text());
  const std::string document = value::Trim(comPayListNumber.text());
  // A numeric amount is read whole ("1,234.5" is 1234.5) and one no shop
  // holds counts as none; other text keeps its leading number ("12abc" is 12).
  const std::string amountText = txtGetPrice.text();
  // This is the amount compared against the balance below and then written.
  const double typed = value::IsNumeric(amountText) ? value::ReadAmount(amountText).value_or(0)
                                                    : value::Val(amountText);
  const bool sup = supplier();

  if (name.empty()) { refuse(sup ? "[供货单位]不能为空，请重新输入！" : "[客户名称]不能为空，请重新输入！"); return; }
  // A zero amount is refused. A negative amount passes this check.
  if (typed == 0) { refuse("[收款金额]不能为空，请重新输入！"); return; }
  if (man.empty()) { refuse(sup ? "[采购员]不能为空，请重新输入！" : "[业务员]不能为空，请重新输入！"); return; }
  if (!db().first("select id from seller where name=?", {man})) {
    refuse(sup ? "[采购员]信息不存在 ，请单击下拉框重新选择！" : "[业务员]信息不存在 ，请单击下拉框重新选择！");
    return;
  }
  // An empty document number skips this check. A document number that is given must belong to the
  // current financial period.
  if (!document.empty() &&
      !db().first("select id from instore where listnumber=? and TreasurerPeriod=?", {document, ctx().CurPeriod})) {
    refuse("无此单据编号，请仔细核对后，重新输入！");
    return;
  }
  // The amount may not exceed the current balance. For example, a balance of 500 refuses an amount
  // of 600.
  if (value::Val(txtNowLeftPrice.text()) < typed) {
    refuse("收款金额大于总欠款，请仔细核对后，重新输入！");
    return;
  }

  std::string amount = value::Format(typed, "#.00");
  // The amount is rounded to two decimals first. A sales receipt is then stored negated and a
  // purchase payment positive.
  if (!sup) amount = value::NumText(-value::Val(amount));
  std::string listNumber;
  try {
    data::Transaction tx(db());
    listNumber = modifying() ? labListNumber.caption()
                             : ledger::NextListNumber(db(), ledger::PayRule(sup ? "FK" : "SK"), desktop().today());
    // A new document has no before text for the log.
    std::string before = modifying() ? app::GetRecordText(db(), "pay", "Id", payId_) : "";
    app::WritePay(db(), ctx().shared(), date, listNumber, number, name, amount, pyjm, note, man, document, mode_,
                  modifying() ? payId_ : 0);
    // The row just written is taken to be the pay row with the highest id, and the log's after
    // text is read from it.
    const int id = static_cast<int>(value::Val(db().scalar("select max(id) from pay")));
    std::string after = app::GetRecordText(db(), "pay", "Id", id);
    app::WriteLog(db(), ctx().shared(), sup ? "采购付款单" : "销售收款单", modifying() ? "修改" : "增加", before,
                  after, "pay");
    tx.commit();
    // In modification the window follows the id of the row that was just written.
    if (modifying()) payId_ = id;
  } catch (const ledger::SequenceExhausted& e) {
    // An exhausted number sequence ends the save with its message, and the entry fields stay open.
    MsgBox(e.what(), ui::vbCritical, "提示");
    return;
  }
  MsgBox(sup ? "采购付款单保存完成！" : "销售收款单保存完成！", ui::vbInformation, "提示");
  // After the commit the new number is shown and entry is locked until New is pressed.
  labListNumber.setCaption(listNumber);
  setEntryOpen(false);
  Toolbar1.button("Save").setEnabled(false);
  Toolbar1.button("NewAdd").setEnabled(true);
}

void frmReturnMoneyList::toolbarClicked(ui::ToolButton& button) {
  // A failing statement ends the command where it happens; a save's writes
  // are rolled back by then.
  forms::RunTrapped(
      *this,
      [this, &button] {
        // Every button runs inside RunTrapped, so a failure in new, save or exit is reported with
        // the entry-error text.
        if (button.key() == "NewAdd") newAdd();
        else if (button.key() == "Save") save();
        else if (button.key() == "Exit") unload();
      },
      forms::kEntryError);
}

}  // namespace finance
