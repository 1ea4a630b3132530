/*
 * Entry window for one charge document, in two modes chosen by ListMode: a new charge, or
 * modification of the charge whose Id the detail list holds. Form_Load fills the item and salesman
 * lists and, when modifying, shows the stored row. The toolbar then drives save, new and print.
 * Save checks the input and writes the row and a log entry in one transaction. After a successful
 * save the inputs lock until NewAdd opens them again.
 */
#include "finance/frmChargeListAdd.h"

#include <algorithm>

#include "app/listmode.h"
#include "app/sharedlog.h"
#include "data/value.h"
#include "finance/frmChargeListQuery.h"
#include "forms/look.h"
#include "forms/trap.h"
#include "ledger/numbering.h"

namespace finance {

namespace LM = app::listmode;

namespace {

constexpr const char* kPrintout = "actChargeResult";

}  // namespace

// Text that is not an amount reads as 0. Callers that must tell empty from zero check ReadAmount
// themselves, as checkInput does.
double AmountValue(const std::string& text) { return value::ReadAmount(text).value_or(0); }

frmChargeListAdd::frmChargeListAdd(ui::Session& s) : AppForm(s, "frmChargeListAdd") {
  Toolbar1.onButtonClick = [this](ui::ToolButton& b) { toolbarClicked(b); };
  forms::ChainEnter({&txtDigest, &comChargeType, &comMan}, &txtGetPrice);
}

void frmChargeListAdd::Form_Load() {
  Toolbar1.button("NewAdd").setEnabled(false);
  // The printout is a layout of its own; without it there is nothing to print.
  Toolbar1.button("Print").setEnabled(ctx().layouts.has(kPrintout));
  LabRq.setCaption(desktop().today());
  labMakeList.setCaption(ctx().OperName);
  prefix_ = "FY";
  listNumber_.clear();

  const bool modifying = ctx().ListMode == LM::kChargeModify;
  setCaption(modifying ? "费用单修改" : "费用单增加");
  if (modifying) {
    // Takes the id of the row last clicked in the detail list.
    Id = ctx().forms().instance<frmChargeListQuery>("frmChargeListQuery").Id;
    Toolbar1.button("NewAdd").setVisible(false);
  }
  forms::RunRead(*this, "费用单", [this, modifying] {
    const data::Rows men = db().query("select name from seller order by worknumber");
    const data::Rows items = db().query("select typename from chargetype order by typenumber");
    comMan.clear();
    // A blank first entry lets newCharge reset the choice with index 0.
    comMan.addItem("");
    for (const auto& row : men) comMan.addItem(value::Trim(row.at(0)));
    comChargeType.clear();
    comChargeType.addItem("");
    for (const auto& row : items) comChargeType.addItem(value::Trim(row.at(0)));
    // The stored charge is shown only after both lists are filled, so choose can find its names
    // among them.
    if (modifying) showCharge();
  });
}

void frmChargeListAdd::showCharge() {
  auto row = db().first("select * from charge where id=?", {Id});
  if (!row) return;
  labMakeList.setCaption((*row)["OperMan"]);
  listNumber_ = (*row)["ListNumber"];
  labListNumber.setCaption(listNumber_);
  LabRq.setCaption((*row)["OperDate"]);
  txtDigest.setText((*row)["Comments"]);
  choose(comChargeType, (*row)["ChargeType"]);
  choose(comMan, (*row)["BusinessMan"]);
  txtGetPrice.setText(value::Format(row->num("TotalPrice"), "#.00"));
}

void frmChargeListAdd::choose(ui::ComboBox& combo, const std::string& text) {
  if (text.empty()) return;
  // The text is searched again after the add, so the index chosen is that of the added entry.
  if (combo.findExact(text) < 0) combo.addItem(text);
  combo.setListIndex(combo.findExact(text));
}

void frmChargeListAdd::Form_Activate() { txtDigest.setFocus(); }

void frmChargeListAdd::toolbarClicked(ui::ToolButton& button) {
  const std::string& key = button.key();
  if (key == "NewAdd") newCharge();
  else if (key == "Save") save();
  else if (key == "Print") print();
  else if (key == "Exit") unload();
}

bool frmChargeListAdd::checkInput() {
  const char* refusal = nullptr;
  const std::string amount = value::Trim(txtGetPrice.text());
  if (comChargeType.text().empty()) refusal = "[费用项目]不能为空，请重新输入！";
  else if (value::Trim(comMan.text()).empty()) refusal = "[业务员]不能为空，请重新输入！";
  else if (!value::ReadAmount(amount)) refusal = "[支付金额]不能为空，请重新输入！";
  else if (AmountValue(amount) == 0) refusal = "[支付金额]不能为0，请重新输入！";
  if (!refusal) return true;
  MsgBox(refusal);
  return false;
}

void frmChargeListAdd::save() {
  if (!checkInput()) return;
  // Every mode other than the modify mode adds a new charge.
  const bool adding = ctx().ListMode != LM::kChargeModify;
  const double amount = AmountValue(txtGetPrice.text());
  const std::string man = value::Trim(comMan.text());
  auto& conn = db();
  std::string number = listNumber_;
  std::int32_t id = Id;
  try {
    data::Transaction tx(conn);
    std::string before, after;
    if (adding) {
      // The number is drawn from today's date before anything is inserted. If the day's sequence
      // is used up, SequenceExhausted is shown below.
      number = ledger::NextListNumber(conn, ledger::ChargeRule(), desktop().today());
      conn.exec(
          "insert into charge (listnumber,comments,chargetype,businessman,totalprice,operdate,TreasurerPeriod,OperMan) "
          "values(?,?,?,?,?,?,?,?)",
          {number, txtDigest.text(), comChargeType.text(), man, amount, LabRq.caption(), ctx().CurPeriod,
           labMakeList.caption()});
      id = static_cast<std::int32_t>(conn.lastInsertId());
    } else {
      // Modifying keeps the number and the date; only the reason, item, salesman and amount are
      // rewritten.
      number = labListNumber.caption();
      before = app::GetRecordText(conn, "Charge", "Id", id);
      conn.exec("update charge set comments=?,chargetype=?,businessman=?,totalprice=? where id=?",
                {txtDigest.text(), comChargeType.text(), man, amount, id});
    }
    // The after-image is read inside the transaction, so the log holds the row as written. For an
    // add, the before text stays empty.
    after = app::GetRecordText(conn, "Charge", "Id", id);
    app::WriteLog(conn, ctx().shared(), "费用单", adding ? "增加" : "修改", before, after, "Charge");
    tx.commit();
  } catch (const ledger::SequenceExhausted& e) {
    MsgBox(e.what(), ui::vbCritical, "提示");
    return;
  } catch (const data::DbError&) {
    MsgBox(forms::kEntryError, ui::vbCritical, "提示");
    return;
  }
  // Id and the number are taken over only after the commit, which gives print a record to show.
  Id = id;
  listNumber_ = number;
  MsgBox(adding ? "费用单增加完成！" : "费用单修改完成！", ui::vbInformation, "提示");
  labListNumber.setCaption(number);
  lockInputs(true);
  Toolbar1.button("Save").setEnabled(false);
  Toolbar1.button("NewAdd").setEnabled(true);
}

void frmChargeListAdd::lockInputs(bool locked) {
  for (ui::Control* c : std::initializer_list<ui::Control*>{&txtGetPrice, &txtDigest, &comChargeType, &comMan})
    forms::LockField(*c, locked);
}

void frmChargeListAdd::newCharge() {
  labListNumber.setCaption("");
  txtGetPrice.setText("");
  txtDigest.setText("");
  lockInputs(false);
  // Index 0 is the blank entry Form_Load put first.
  comChargeType.setListIndex(0);
  comMan.setListIndex(0);
  Toolbar1.button("NewAdd").setEnabled(false);
  Toolbar1.button("Save").setEnabled(true);
  txtDigest.setFocus();
}

void frmChargeListAdd::print() {
  // Id stays 0 for a new charge until it is saved, so nothing unsaved is printed.
  if (Id == 0) {
    MsgBox("没有打印信息", ui::vbCritical, "提示");
    return;
  }
  auto& c = ctx();
  c.GridPrintTime = "";
  c.PrintTitle = "费用单";
  if (auto layout = c.layouts.create(kPrintout, c)) layout->show(c.reportOutput());
}

}  // namespace finance
