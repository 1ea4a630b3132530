/*
 * Adds or modifies one opening-balance row in initcash, for receivables (SK) or payables (FK), as
 * the app's ListMode says at load. Add or modify is taken from the balance list window's Flag,
 * also at load. In add mode the partner is found by a key typed in the number box. One match fills
 * number, short code and name; several open the partner query window, which hands its choice back
 * through PartnerChosen. Save checks the partner, salesman and amount. Then, in one transaction,
 * it refuses a duplicate or writes and logs the row, and the list is reloaded.
 */
#include "periods/frmGetMoneyAddModi.h"

#include <exception>

#include "app/listmode.h"
#include "app/sharedlog.h"
#include "data/value.h"
#include "forms/keysearch.h"
#include "forms/look.h"
#include "forms/trap.h"
#include "ledger/numbering.h"
#include "periods/frmGetMoneySet.h"

namespace periods {

namespace LM = app::listmode;

frmGetMoneyAddModi::frmGetMoneyAddModi(ui::Session& s) : AppForm(s, "frmGetMoneyAddModi") {
  txtCustomerNumber.onKeyPress = [this](int& key) {
    // Searching works only when adding; design locks the number box, and only add mode unlocks it.
    if (key == ui::Key::Enter && adding()) forms::RunRead(*this, partners(), [this] { searchPartner(); });
  };
  // A partner name stands beside a number only when a search wrote both.
  txtCustomerNumber.onChange = [this] {
    txtPyJm.setText("");
    txtCustomerName.setText("");
  };
  // Any failure of the save, its checks' reads and the list read again
  // afterwards included, is "数据录入错误！".
  comSave.onClick = [this] { forms::RunTrapped(*this, [this] { SaveOpeningBalance(); }, forms::kEntryError); };
  comExit.onClick = [this] { unload(); };
  forms::OverlayButton(Picture4, comSave);
  forms::OverlayButton(Picture3, comExit);
}

void frmGetMoneyAddModi::design() {
  setCaption("应收帐款期初设置窗口");
  setBorderStyle(ui::bsFixedSingle);
  setMinButton(false);
  setMaxButton(false);
  setShowInTaskbar(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 6300, 4500);
  Frame1.setCaption("");
  Frame1.move(120, 120, 5940, 3120);
  struct Field {
    ui::Label* label;
    const char* caption;
    ui::Control* box;
  };
  const Field fields[] = {
      {&Label2, "客户检索：", &txtCustomerNumber}, {&Label3, "拼音简码：", &txtPyJm},
      {&Label6, "客户名称：", &txtCustomerName},   {&Label7, "期初余额：", &txtTotalPrice},
      {&Label8, "业 务 员：", &comMan},            {&Label9, "备注：", &txtNote},
  };
  for (int i = 0; i < 6; ++i) {
    const int top = 300 + i * 450;
    forms::PlaceLabel(*fields[i].label, fields[i].caption, 240, top + 40, 1200, &Frame1);
    fields[i].box->setContainer(&Frame1);
    fields[i].box->move(1440, top, 4200, 330);
  }
  for (ui::TextBox* box : {&txtCustomerNumber, &txtPyJm, &txtCustomerName}) forms::LockField(*box, true);
  comMan.setStyle(ui::cbDropDownCombo);
  comSave.setCaption("  保存");
  comSave.move(2880, 3480, 1300, 450);
  comExit.setCaption("  退出");
  comExit.setCancel(true);  // Esc
  comExit.move(4440, 3480, 1300, 450);
  for (auto [icon, button, picture] :
       {std::tuple{&Picture4, &comSave, "icon:save"}, std::tuple{&Picture3, &comExit, "icon:cancel"}}) {
    icon->setPicture(picture);
    icon->setBorderStyle(0);
    icon->move(button->left() + 80, button->top() + 75, 300, 300);
    icon->setTabStop(false);
  }
}

void frmGetMoneyAddModi::Form_Load() {
  // Any mode other than opening payables is treated as receivables.
  mode_ = ctx().ListMode == LM::kOpeningPayable ? LM::kOpeningPayable : LM::kOpeningReceivable;
  setCaption(payables() ? "应付帐款期初设置窗口" : "应收帐款期初设置窗口");
  Label2.setCaption(payables() ? "供应商检索" : "客户检索：");
  Label6.setCaption(payables() ? "供应商名称" : "客户名称：");
  ListPre = payables() ? "FK" : "SK";
  auto& list = ctx().forms().instance<frmGetMoneySet>("frmGetMoneySet");
  // flag_ is 2 only when the list asked for a modification; any other Flag value means adding.
  flag_ = list.Flag == 2 ? 2 : 1;
  // In add mode rowId_ is 0; in modify mode it is the list's chosen Id read as a number.
  rowId_ = adding() ? 0 : static_cast<int>(value::Val(list.Id));
  data::Rows men;
  std::optional<data::Row> row;
  forms::RunRead(*this, "期初帐款", [&] {
    men = db().query("select name from seller order by worknumber");
    if (!adding()) row = db().first("select * from InitCash where id=?", {rowId_});
  });
  comMan.clear();
  for (const auto& man : men) comMan.addItem(value::Trim(man.at(0)));
  // In add mode only the number box is unlocked for searching, and the other boxes stay empty.
  if (adding()) {
    forms::LockField(txtCustomerNumber, false);
    return;
  }
  if (row) {
    txtCustomerNumber.setText((*row)["customernumber"]);
    txtPyJm.setText((*row)["pyjm"]);
    txtCustomerName.setText((*row)["customername"]);
    // The stored amount is shown with two decimals.
    txtTotalPrice.setText(value::Format(std::string_view((*row)["totalprice"]), "#.00"));
    comMan.setText((*row)["businessman"]);
    txtNote.setText((*row)["xnote"]);
  }
}

void frmGetMoneyAddModi::Form_Activate() {
  ui::TextBox& box = adding() ? txtCustomerNumber : txtTotalPrice;
  if (box.enabled() && box.visible()) box.setFocus();
}

int frmGetMoneyAddModi::GetCustomer(int mode, std::string& key) {
  key = forms::DropApostrophes(key);
  const std::string table = payables() ? "provider" : "customer";
  // An empty key only asks whether the table has any rows, returning 2 so the query window opens
  // unfiltered.
  if (mode == 0) return db().first("select id from " + table) ? 2 : 0;
  if (mode != 1) return 0;
  const data::Rows rows = forms::FindByKey(db(), "select * from " + table, "order by id", {}, key, "where",
                                           forms::KeyColumns{"providernumber", "providernumber", "pyjm", "providername"});
  if (rows.empty()) return 0;
  if (rows.size() > 1) return 2;
  // The number first: its change empties the other two boxes.
  txtCustomerNumber.setText(rows[0]["providernumber"]);
  txtPyJm.setText(rows[0]["pyjm"]);
  txtCustomerName.setText(rows[0]["providername"]);
  return 1;
}

void frmGetMoneyAddModi::searchPartner() {
  ScanKey = value::Trim(txtCustomerNumber.text());
  const int found = GetCustomer(ScanKey.empty() ? 0 : 1, ScanKey);
  if (found == 0) {
    MsgBox(payables() ? ctx().ProviderScanHelp : ctx().CustomerScanHelp, ui::vbInformation, "信息检索");
  } else if (found == 2 && ctx().forms().has("frmProviderQueryWindow")) {
    // The partner lookup serves this dialog in modes 20 and 21.
    ctx().ListMode = mode_;
    ctx().forms().instance("frmProviderQueryWindow").show(ui::Modal, this);
  }
  // Focus moves to the amount whatever the search found, unless the window was closed meanwhile.
  if (loaded()) txtTotalPrice.setFocus();
}

bool frmGetMoneyAddModi::VerifyPrice(const std::string& CompareStr) {
  const std::string trimmed = value::Trim(CompareStr);
  std::string refusal;
  // Checks run in order: empty text, then not a number, then not above zero. For example, "0" and
  // "-5" both get the third message.
  if (CompareStr.empty())
    refusal = "【期初余额】不能为空！";
  else if (!trimmed.empty() && !value::ReadAmount(trimmed))
    refusal = "【期初余额】应输入数字！";
  else if (value::BoxNumber(trimmed) <= 0)
    refusal = "【期初余额】应大于零！";
  if (refusal.empty()) return true;
  MsgBox(refusal, ui::vbCritical, "提示");
  return false;
}

bool frmGetMoneyAddModi::refuse(const std::string& text) {
  MsgBox(text, ui::vbCritical, "提示");
  return false;
}

void frmGetMoneyAddModi::SaveOpeningBalance() {
  const std::string number = value::Trim(txtCustomerNumber.text());
  // A partner number that is not numeric gets the same message as an empty one.
  if (number.empty() || !value::IsNumeric(number)) return (void)refuse("【客户编码】不能为空,请重新输入！");
  // Only a search fills the name, and any edit of the number clears it. So a search is needed
  // after the last change to the number.
  if (value::Trim(txtCustomerName.text()).empty()) return (void)refuse("【客户名称】不能为空,请重新输入！");
  if (value::Trim(comMan.text()).empty()) return (void)refuse("【业务员】不能为空,请重新输入！");
  comMan.setText(forms::DropApostrophes(comMan.text()));
  const std::string man = value::Trim(comMan.text());
  // The salesman must exist by name in seller; typed text that names no salesman is refused.
  if (!db().first("select id from seller where name=?", {man}))
    return (void)refuse("该业务员不存在，请单击下拉框重新选择！");
  if (!VerifyPrice(txtTotalPrice.text())) return;
  // Stored as the number the check read ("1,234.5" is 1234.5).
  const std::string amount = value::PlainNumber(txtTotalPrice.text());

  const std::string module = payables() ? "应付帐款期初设置" : "应收帐款期初设置";
  auto& conn = db();
  bool duplicate = false;
  try {
    data::Transaction tx(conn);
    std::string before, after;
    // Only adding checks for duplicates: one row per kind prefix, partner, period and salesman.
    if (adding()) {
      duplicate = conn.first(
                          "select 1 from initcash where substr(listnumber,1,2)=? and customernumber=? and "
                          "TreasurerPeriod=? and businessman=?",
                          {ListPre, number, ctx().CurPeriod, man})
                      .has_value();
      if (!duplicate) {
        // The list number follows the opening-balance rule for this kind's prefix and today's
        // date.
        const std::string listNumber =
            ledger::NextListNumber(conn, ledger::OpeningBalanceRule(ListPre), session().desktop().today());
        conn.exec(
            "insert into initcash (listnumber,customernumber,pyjm,customername,totalprice,businessman,"
            "TreasurerPeriod,xnote) values(?,?,?,?,?,?,?,?)",
            {listNumber, number, value::Trim(txtPyJm.text()), value::Trim(txtCustomerName.text()),
             amount, man, ctx().CurPeriod, value::Trim(txtNote.text())});
        const int id = static_cast<int>(conn.lastInsertId());
        after = app::GetRecordText(conn, "initcash", "Id", id);
        app::WriteLog(conn, ctx().shared(), module, "增加", before, after, "InitCash");
      }
    } else {
      before = app::GetRecordText(conn, "initcash", "Id", rowId_);
      // A modification changes only amount, salesman and note; partner, period and list number
      // stay as they were.
      conn.exec("update initcash set totalprice=?,businessman=?,xnote=? where id=?",
                {amount, comMan.text(), txtNote.text(), rowId_});
      after = app::GetRecordText(conn, "initcash", "Id", rowId_);
      app::WriteLog(conn, ctx().shared(), module, "修改", before, after, "InitCash");
    }
    tx.commit();
  } catch (const std::exception&) {
    MsgBox(forms::kEntryError, ui::vbCritical, "提示");
    return;
  }
  // A duplicate is reported after the transaction, in which nothing was written.
  if (duplicate) return (void)refuse("已存在此客户该业务员的应收帐款期初余额！");
  MsgBox(adding() ? "数据保存完成！" : "数据修改完成！", ui::vbInformation, "提示");
  // The balance list reloads so it shows the saved row.
  ctx().forms().instance<frmGetMoneySet>("frmGetMoneySet").Command1_Click();
}

// Entry point for the partner query window's choice, used when a search matched several partners.
void frmGetMoneyAddModi::PartnerChosen(const std::string& number, const std::string& pyjm, const std::string& name) {
  // The number first: its change empties the other two boxes.
  txtCustomerNumber.setText(number);
  txtPyJm.setText(pyjm);
  txtCustomerName.setText(name);
}

}  // namespace periods
