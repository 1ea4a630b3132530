#include "masterdata/frmSeller.h"

#include "app/pinyin.h"
#include "data/value.h"

namespace masterdata {

frmSeller::frmSeller(ui::Session& session) : PeopleForm(session, "frmSeller") {
  MaintenanceSetup s;
  s.table = "seller";
  s.subject = "业务员信息";
  s.logTable = "Seller";
  s.module = "业务员信息设置";
  s.select = "select worknumber as 业务员编号,name as 姓名,pyjm as 拼音简码,tele as 联系电话,worknote as 备注,id from seller";
  s.addedText = "业务员信息增加完成！！！";
  s.modifiedText = "业务员信息修改完成！！！";
  s.modifyQuestion = "该业务员已有进销存信息，编号及名称不能被修改，确认修改其它信息吗?[Y/N]";
  s.deleteRefusal = "该业务员已有进销存信息，不能删除!!!";
  s.printCode = 4;
  s.printTitle = "业务员基本信息";
  setupPeople(std::move(s), "pyjm", kKeyField, kLowerCase);
}

void frmSeller::design() { designPeople("业务员基本信息", 8115, 6360, "拼音简码："); }

// Adding tests the trimmed texts; modifying tests them as typed, so blanks
// alone pass there (and are stored empty).
bool frmSeller::validate() {
  if (EditState == kAdding) {
    if (value::Trim(txtNumber.text()).empty()) return refuse("【业务员编号】不能为空，请重新输入！！！");
    if (value::Trim(txtName.text()).empty()) return refuse("【姓名】不能为空，请重新输入！！！");
    if (value::Trim(txtPassword.text()).empty()) return refuse("【拼音简码】不能为空，请重新输入！！！");
    return true;
  }
  if (txtNumber.text().empty()) return refuse("【业务员编号】不能为空，请重新输入！！！");
  if (txtName.text().empty()) return refuse("【姓名】不能为空，请重新输入！！！");
  if (txtPassword.text().empty()) return refuse("【拼音】不能为空，请重新输入！！！");
  return true;
}

void frmSeller::fieldChanged(ui::Control& field) {
  if (&field == &txtName) {
    // Each change of the name builds the code afresh from its initials.
    txtPassword.setText("");
    txtPassword.setText(app::GetPyInitials(txtName.text()));
  }
  MaintenanceForm::fieldChanged(field);
}

// Ledger lines, settled money (pay.xnote) and opening balances
// (InitCash.businessman) carry the salesman's name: renaming or deleting him
// would orphan them.
bool frmSeller::referenced() {
  const std::string name = value::Trim(txtName.text());
  return db().first("select 1 from instore where storeupman=? limit 1", {name}).has_value() ||
         db().first("select 1 from pay where xnote=? limit 1", {name}).has_value() ||
         db().first("select 1 from initcash where businessman=? limit 1", {name}).has_value();
}

}  // namespace masterdata
