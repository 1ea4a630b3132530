// Saves of the administration windows.
#include "robust/saves.h"
#include "ui/ui.h"

namespace {

// Operator 2001 with blank fields, seeded for the modify, delete and rights cases.
constexpr const char* kOperator =
    "insert into OperMan(WorkNumber, Name, Tele, WorkLevel, PassWord, WorkNote, OperRight) "
    "values('2001', '张三', '', '', '', '', '')";

// The rights editor opens modally from the rights list.
void editRights(robust::Program& p, ui::Form& list) {
  // The cast throws std::bad_cast if mshResult is not a FlexGrid. Rows are scanned from 1, past
  // the header row, and the last row whose column 1 reads 2001 becomes current.
  auto& grid = dynamic_cast<ui::FlexGrid&>(*robust::FindControl(list, "mshResult"));
  for (int r = 1; r < grid.rows(); ++r)
    if (grid.textMatrix(r, 1) == "2001") grid.setCurrent(r, 1);
  // Toolbar1 Set opens frmOperRightSet modally; inside it the comma-separated steps tick
  // Check1(83), and the marked Command1 click is the save.
  robust::RunSave(p, list, "on frmOperRightSet tick Check1(83), >> click Command1; tool Toolbar1 Set");
}

// The dialog shows the run-time settings: a program that has started has them.
void saveSettings(robust::Program& p, ui::Form&) {
  // Unloading first makes p.open load the dialog anew, after the values below are set.
  p.ctx.forms().unload("frmOtherSet");
  p.ctx.StatMoneyLimit = "200";
  p.ctx.TitleLeft = "6.25";
  p.ctx.MarginLeft = p.ctx.MarginRight = p.ctx.MarginTop = p.ctx.MarginBottom = "0.5";
  robust::RunSave(p, p.open("frmOtherSet"), ">> click Command1");
}

const robust::SaveTable saves{
    {"operator", "new", "frmOperManSet", "",
     "click comAdd; retype txtNumber 2002; retype txtName 李四; retype txtPassword abc123; >> click comSave"},
    {"operator", "modify", "frmOperManSet", kOperator,
     "cell mshResult 2 1; click comModify; retype txtName 张四; >> click comSave"},
    {"operator", "delete", "frmOperManSet", kOperator, "cell mshResult 2 1; >> click comDelete"},
    {"operator rights", "set", "frmOperRight", kOperator, "", editRights},
    {"password", "change", "frmPassWordSet", "",
     "type txtOldPassword 407253; type txtNewPassword1 abc123; type txtNewPassword2 abc123; >> click Command1"},
    {"settings", "save", "frmOtherSet", "", "", saveSettings},
};

}  // namespace
