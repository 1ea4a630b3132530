#include "masterdata/frmService.h"

#include "data/value.h"

namespace masterdata {

frmService::frmService(ui::Session& session) : PeopleForm(session, "frmService") {
  MaintenanceSetup s;
  s.table = "service";
  s.subject = "验收养护员信息";
  s.logTable = "Service";
  s.module = "验收养护员设置";
  s.select = "select worknumber as 人员编号,name as 姓名,office as 职务,tele as 联系电话,worknote as 备注,id from service";
  s.addedText = "验收养护员信息增加完成！！！";
  s.modifiedText = "验收养护员信息修改完成！！！";
  s.hasFreeState = false;
  s.printCode = 5;
  s.printTitle = "验收养护员基本信息";
  setupPeople(std::move(s), "office", kPlain, kPlain);
}

void frmService::design() { designPeople("验收养护员基本信息", 8145, 6435, "职务："); }

// The texts are tested as typed: blanks alone pass (and are stored empty).
// Only a new staff member's number must be a number.
bool frmService::validate() {
  if (txtNumber.text().empty()) return refuse("【业务员编号】不能为空，请重新输入！！！");
  if (EditState == kAdding && !value::IsNumeric(txtNumber.text()))
    return refuse("【业务员编号】为数字，请重新输入！！！");
  if (txtName.text().empty()) return refuse("【姓名】不能为空，请重新输入！！！");
  if (txtPassword.text().empty()) return refuse("【职务】不能为空，请重新输入！！！");
  return true;
}

}  // namespace masterdata
