/*
 * Maintenance window for the charge items kept in chargetype. The constructor binds three text
 * boxes to their columns and hands a MaintenanceSetup to the base form. That setup describes the
 * table, key, grid query, buttons and messages, and the base form drives add, modify, delete, save
 * and print from it. The overrides supply what is specific to this window: the input checks, the
 * key clash test, the delete question and the numbering of the grid.
 */
#include "finance/frmChargeList.h"

#include "data/value.h"
#include "forms/grid.h"
#include "forms/look.h"

namespace finance {

using masterdata::MaintenanceSetup;

frmChargeList::frmChargeList(ui::Session& session) : MaintenanceForm(session, "frmChargeList") {
  addField(txtTypeNumber, "typenumber", 1);
  addField(txtTypeName, "typename", 2);
  addField(txtNote, "worknote", 3);

  MaintenanceSetup s;
  s.table = "chargetype";
  s.subject = "费用项目信息";
  s.logTable = "ChargeType";
  s.module = "费用项目信息设置";
  s.keyColumn = "typenumber";
  s.keyField = &txtTypeNumber;
  s.grid = &mshResult;
  s.select = "select typenumber as 费用编号,typename as 费用名称,worknote as 备注,id from chargetype";
  s.orderBy = "order by typenumber";
  // There are five widths: the grid's own number column at 0, then the four selected columns. The
  // id column gets width 0 so it stays hidden.
  s.colWidths = {600, 1500, 2700, 3000, 0};
  s.add = &comAdd;
  s.modify = &comModify;
  s.remove = &comDelete;
  s.save = &comSave;
  s.print = &Command1;
  s.exit = &Command2;
  s.firstField = &txtTypeNumber;
  s.keyEmptyText = "【费用编号】不能为空，请重新输入！！！";
  s.addedText = "费用类别信息增加完成！！！";
  s.modifiedText = "费用类别信息修改完成！！！";
  s.deletedText = "删除完成！！！";
  s.hasFreeState = false;
  s.printCode = 10;
  s.printTitle = "费用项目信息";
  setup(std::move(s));

  forms::OverlayButton(Picture1, comAdd);
  forms::OverlayButton(Picture2, comDelete);
  forms::OverlayButton(Picture3, comModify);
  forms::OverlayButton(Picture4, comSave);
  forms::OverlayButton(Picture5, Command1);
  forms::OverlayButton(Picture6, Command2);
}

bool frmChargeList::validate() {
  if (txtTypeNumber.text().empty()) return refuse("【费用编号】不能为空，请重新输入！！！");
  // The number is tested as typed here, while keyTaken trims it before looking it up.
  if (!value::IsNumeric(txtTypeNumber.text())) return refuse("【费用编号】只能为数字，请重新输入！！！");
  // A name of blanks alone would be stored empty: refused like an empty one.
  if (value::Trim(txtTypeName.text()).empty()) return refuse("【费用类别名称】不能为空，请重新输入！！！");
  return true;
}

bool frmChargeList::keyTaken(bool adding) {
  const std::string number = value::Trim(txtTypeNumber.text());
  if (adding) {
    // When adding, any row with this number is a clash. A true result means the entry was refused.
    if (!db().first("select 1 from chargetype where typenumber=?", {number})) return false;
    refuse("编号为[" + number + "]的费用类别已经存在，请重新输入！！！");
  } else {
    // When modifying, the record being edited is left out, so it may keep its own number.
    if (!db().first("select 1 from chargetype where typenumber=? and id<>?", {number, CurrentId})) return false;
    refuse("费用编号为[" + number + "]已经被使用，请重新输入！！！");
  }
  return true;
}

std::string frmChargeList::deleteQuestion() const {
  return "确定删除编号:[" + txtTypeNumber.text() + "],费用类别名称:[" + txtTypeName.text() + "]费用信息吗?";
}

void frmChargeList::gridFilled(int) {
  // Column 0 is the grid's number column. Its heading is written and painted like the others
  // before NumberRows fills it.
  mshResult.setTextMatrix(0, 0, "序号");
  mshResult.setCellBackColorAt(0, 0, forms::kHeadingColour);
  mshResult.setCellForeColorAt(0, 0, ui::vbWindowBackground);
  forms::NumberRows(mshResult);
}

}  // namespace finance
