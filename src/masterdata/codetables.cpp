/*
 * Implements the shared code-table window. The constructor binds the four boxes to their columns
 * and hands the maintenance base the table, statement, buttons and messages, all taken from the
 * CodeTableWords. The overrides below supply the save checks, the duplicate-number test, the
 * delete question and the pinyin refresh. words_ is held by reference, so the CodeTableWords
 * passed in must outlive the window.
 */
#include "masterdata/codetables.h"

#include "app/pinyin.h"
#include "data/value.h"
#include "forms/look.h"

namespace masterdata {

CodeTableForm::CodeTableForm(ui::Session& session, std::string name, const CodeTableWords& words)
    : MaintenanceForm(session, std::move(name)), words_(words) {
  // Shown from a grid row in this order: the name after the stored code, so
  // the box shows the code computed from the name.
  addField(txtTypeNumber, "typenumber", 1);
  addField(txtPyJm, "pyjm", 2, kLowerCase);
  addField(txtTypeName, "typename", 3);
  addField(txtNote, "worknote", 4);

  const std::string number = words.numberWord;
  MaintenanceSetup s;
  s.table = words.table;
  s.subject = words.noticeWord;
  s.logTable = words.logTable;
  s.module = words.module;
  s.keyColumn = "typenumber";
  s.keyField = &txtTypeNumber;
  s.grid = &mshResult;
  // The headings are taken from the words as column aliases, so one statement serves all three
  // tables; id is selected last.
  s.select = std::string("select typenumber as ") + words.numberHeading + ",pyjm as 拼音简码,typename as " +
             words.nameHeading + ",worknote as 备注,id from " + words.table;
  s.orderBy = "order by typenumber";
  s.colWidths = {0, 1200, 1500, 2650, 2500, 0};
  s.add = &comAdd;
  s.modify = &comModify;
  s.remove = &comDelete;
  s.save = &comSave;
  s.print = &Command1;
  s.exit = &Command2;
  s.firstField = &txtTypeNumber;
  s.keyEmptyText = "【" + number + "】不能为空，请重新输入！！！";
  s.addedText = std::string(words.noticeWord) + "增加完成！！！";
  s.modifiedText = std::string(words.noticeWord) + "修改完成！！！";
  s.deletedText = "删除完成！！！";
  s.hasFreeState = false;
  s.printCode = words.printCode;
  s.printTitle = words.caption;
  setup(std::move(s));

  // Each icon is laid over its button, so a click on the icon acts as a click on the button.
  forms::OverlayButton(Picture1, comAdd);
  forms::OverlayButton(Picture2, comDelete);
  forms::OverlayButton(Picture3, comModify);
  forms::OverlayButton(Picture4, comSave);
  forms::OverlayButton(Picture5, Command1);
  forms::OverlayButton(Picture6, Command2);
  // Enter steps through the boxes in this order, and the last box hands Enter on to comSave.
  forms::ChainEnter({&txtTypeNumber, &txtTypeName, &txtPyJm, &txtNote}, &comSave);
}

// This always returns false, so a check can end with return refuseAt(...).
bool CodeTableForm::refuseAt(ui::Control& field, const std::string& text) {
  refuse(text);
  field.setFocus();
  return false;
}

bool CodeTableForm::validate() {
  const std::string number = words_.numberWord;
  // The number must be present and numeric before the pyjm and name are checked; a number such as
  // "12a" stops here.
  if (txtTypeNumber.text().empty()) return refuseAt(txtTypeNumber, "【" + number + "】不能为空，请重新输入！！！");
  if (!value::IsNumeric(txtTypeNumber.text()))
    return refuseAt(txtTypeNumber, "【" + number + "】只能为数字，请重新输入！！！");
  // Blanks alone are no code and no name: an entry is never stored without them.
  auto codeMissing = [this] {
    return value::Trim(txtPyJm.text()).empty() && !refuseAt(txtPyJm, "【拼音简码】不能为空，请重新输入！！！");
  };
  auto nameMissing = [this] {
    return value::Trim(txtTypeName.text()).empty() &&
           !refuseAt(txtTypeName, std::string("【") + words_.nameWord + "】不能为空，请重新输入！！！");
  };
  // Because && stops at the first missing box, only one refusal shows. nameBeforeCode decides
  // which refusal shows, and where the focus lands, when both boxes are blank.
  if (words_.nameBeforeCode) return !nameMissing() && !codeMissing();
  return !codeMissing() && !nameMissing();
}

bool CodeTableForm::keyTaken(bool adding) {
  // The number is trimmed before the lookup, so " 12" and "12" collide.
  const std::string number = value::Trim(txtTypeNumber.text());
  const std::string sql = std::string("select 1 from ") + words_.table + " where typenumber=?";
  if (adding) {
    // When adding, any row that already has this number is a clash.
    if (!db().first(sql, {number})) return false;
    refuseAt(txtTypeNumber, "编号为[" + number + "]的" + words_.entryWord + "已经存在，请重新输入！！！");
  } else {
    // When modifying, the current record is excluded by CurrentId, so saving with an unchanged
    // number passes.
    if (!db().first(sql + " and id<>?", {number, CurrentId})) return false;
    refuseAt(txtTypeNumber, std::string(words_.numberWord) + "为[" + number + "]已经被使用，请重新输入！！！");
  }
  // A true result means the clash has already been reported and the focus moved.
  return true;
}

std::string CodeTableForm::deleteQuestion() const {
  return std::string("确定删除") + words_.deleteWord + ":[" + txtTypeNumber.text() + "]," + words_.nameWord + ":[" +
         txtTypeName.text() + "]信息吗?";
}

void CodeTableForm::fieldChanged(ui::Control& field) {
  if (&field == &txtTypeName) {
    // A new name always brings its own code, replacing one typed by hand.
    txtPyJm.setText("");
    txtPyJm.setText(app::GetPyInitials(txtTypeName.text()));
  }
  // The base sees the name change only after pyjm has been refreshed.
  MaintenanceForm::fieldChanged(field);
}

}  // namespace masterdata
