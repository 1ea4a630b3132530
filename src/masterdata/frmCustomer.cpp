#include "masterdata/frmCustomer.h"

#include "app/pinyin.h"
#include "data/value.h"
#include "forms/look.h"
#include "masterdata/frmCustomer_sql.h"

namespace masterdata {

frmCustomer::frmCustomer(ui::Session& session) : MaintenanceForm(session, "frmCustomer") {
  // Shown in this order from a grid row: the name before its pinyin code.
  addField(txtProviderNumber, "providernumber", 1, kKeyField);
  addField(txtProviderName, "providername", 3, kKeyField);
  addField(txtPyJm, "pyjm", 2, kKeyField | kLowerCase);
  addField(txtLiaiAddr, "liaiaddr", 4);
  addField(txtLiaiMan, "liaiman", 5);
  addField(txtLiaiTele, "liaitele", 6);
  // Edits of the choices, note, amount and terms do not count as unsaved.
  addField(comPrice, "priceselect", 7, kUntracked);
  addField(comMakeBill, "makebill", 8, kUntracked);
  addField(txtFjSm, "reserve1", 9, kUntracked);
  addField(txtTjJe, "reserve3", 10, kUntracked);
  addField(txtNr, "reserve4", 11, kUntracked);

  MaintenanceSetup s;
  s.table = "customer";
  s.subject = "客户信息";
  s.logTable = "Customer";
  s.module = "客户信息设置";
  s.keyColumn = "providernumber";
  s.keyField = &txtProviderNumber;
  s.grid = &mshResult;
  s.select = customer_sql::kSelect;
  s.orderBy = customer_sql::kOrderBy;
  s.colWidths = {500, 800, 1000, 2100, 1500, 700, 1200, 900, 900, 900, 900, 900, 0};
  s.add = &comAdd;
  s.modify = &comModify;
  s.remove = &comDelete;
  s.save = &comSave;
  s.print = &comPrint;
  s.exit = &comExit;
  s.firstField = &txtProviderName;
  s.firstFreeField = &txtLiaiAddr;
  s.keyEmptyText = "【客户编号】不能为空，请重新输入！！！";
  s.duplicateText = "【客户编号】不能重复，请重新输入！！！";
  s.addedText = "客户信息增加完成";
  s.modifiedText = "客户信息修改完成！！！";
  s.deletedText = "客户信息删除完成！！！";
  s.modifyQuestion = "已有该客户的商品销售信息，该客户名称及编号不能修改，修改其它信息吗？【Y/N】";
  s.deleteRefusal = "已有该客户的商品销售信息，该客户不能被删除！";
  s.searchBox = &txtLocation;  // focused on activation
  s.searchButton = &Command1;
  s.printCode = 3;
  s.printTitle = "客户基本信息";
  setup(std::move(s));

  Command6.onClick = [this] { MsgBox(ctx().CustomerSearchHint, ui::vbInformation, "客户信息检索"); };

  forms::OverlayButton(Picture2, Command1);
  forms::OverlayButton(Picture3, Command6);
  forms::OverlayButton(Picture9, comAdd);
  forms::OverlayButton(Picture4, comModify);
  forms::OverlayButton(Picture8, comDelete);
  forms::OverlayButton(Picture6, comSave);
  forms::OverlayButton(Picture7, comPrint);
  forms::OverlayButton(Picture5, comExit);

  forms::ChainEnter({&txtProviderName, &txtProviderNumber, &txtPyJm, &txtLiaiAddr, &txtLiaiMan, &txtLiaiTele}, &comSave);
  forms::ChainEnter({&txtFjSm, &txtTjJe, &txtNr}, nullptr);
}

void frmCustomer::Form_Load() {
  app::InitPyTable();
  comPrice.clear();
  for (const char* level : {"", "预售价一", "预售价二", "预售价三", "预售价四", "预售价五"}) comPrice.addItem(level);
  // The invoice choices the settings allow for sales.
  const std::string& flags = ctx().SellMakeBillFlags;
  comMakeBill.clear();
  comMakeBill.addItem("");
  if (value::Mid(flags, 1, 1) == "1") comMakeBill.addItem("开票");
  if (value::Mid(flags, 2, 1) == "1") comMakeBill.addItem("不开票");
  comMakeBill.setListIndex(0);
  MaintenanceForm::Form_Load();
}

bool frmCustomer::refuseAt(std::string_view text, ui::Control& field) {
  refuse(text);
  field.setFocus();
  return false;
}

// The boxes are tested as typed: blanks alone count as content (and are
// stored empty, the values being trimmed).
bool frmCustomer::validate() {
  const std::string& number = txtProviderNumber.text();
  if (txtProviderName.text().empty()) return refuseAt("【客户名称】不能为空，请重新输入！！！", txtProviderName);
  if (number.empty()) return refuseAt("【客户编号】不能为空，请重新输入！！！", txtProviderNumber);
  if (!value::IsNumeric(number)) return refuseAt("【客户编号】必须为数字，请重新输入！！！", txtProviderNumber);
  if (value::Left(value::Trim(number), 1) != "1") return refuse("【客户编号】首位数字必须是1，请重新输入！！！");
  if (txtPyJm.text().empty()) return refuseAt("【拼音简码】不能为空，请重新输入！！！", txtPyJm);
  if (comPrice.text().empty()) return refuseAt("【默认价格选择】不能为空，请重新输入！！！", comPrice);
  if (comMakeBill.text().empty()) return refuseAt("【默认是否开票】不能为空，请重新输入！！！", comMakeBill);
  if (!value::Trim(txtTjJe.text()).empty() && !value::ReadAmount(txtTjJe.text()))
    return refuseAt("【统计金额】错误，请重新输入！！！", txtTjJe);
  return true;
}

bool frmCustomer::keyTaken(bool adding) {
  if (!MaintenanceForm::keyTaken(adding)) return false;
  if (adding) txtProviderNumber.setFocus();
  return true;
}

std::string frmCustomer::storedValue(const Field& f) const {
  // The two choices are stored as shown; the amount with two decimals.
  if (f.control == &comPrice || f.control == &comMakeBill) return forms::FieldText(*f.control);
  if (f.control == &txtTjJe) {
    const std::string amount = value::Trim(txtTjJe.text());
    return amount.empty() ? amount : value::Format(*value::ReadAmount(amount), "0.00");
  }
  return MaintenanceForm::storedValue(f);
}

// A customer is held by its ledger rows, its settled money in pay and its
// opening receivables: renaming or deleting it would leave those rows
// naming nobody.
bool frmCustomer::referenced() {
  const std::string number = value::Trim(txtProviderNumber.text());
  return db().first("select 1 from instore where providernumber=? limit 1", {number}).has_value() ||
         db().first("select 1 from pay where providernumber=? limit 1", {number}).has_value() ||
         db().first("select 1 from initcash where customernumber=? and substr(listnumber,1,2)='SK' limit 1", {number})
             .has_value();
}

void frmCustomer::deleteRecord() {
  EditState = kDeleted;  // also when the delete is then refused or answered No
  MaintenanceForm::deleteRecord();
}

std::string frmCustomer::deleteQuestion() const {
  return "确定删除:客户编号[" + txtProviderNumber.text() + "],名称:[" + txtProviderName.text() + "]客户信息吗?";
}

void frmCustomer::fieldChanged(ui::Control& field) {
  if (&field == &txtProviderName) {
    // A new name always brings its own code, replacing one typed by hand.
    txtPyJm.setText("");
    txtPyJm.setText(app::GetPyJm(value::Trim(txtProviderName.text())));
  }
  MaintenanceForm::fieldChanged(field);
}

}  // namespace masterdata
