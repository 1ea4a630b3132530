/*
 * Asks for the administrator password in a small modal dialog and offers two checks built on it.
 * RequireAdministrator tests the logged-in operator's name. ConfirmAdministratorPassword shows the
 * dialog, reads the Pass field it leaves behind and verifies that answer against the stored hash.
 */
#include "app/frmGlyMM.h"

#include "app/password.h"
#include "data/value.h"

namespace app {

frmGlyMM::frmGlyMM(ui::Session& s) : AppForm(s, "frmGlyMM") {
  Text1.onKeyPress = [this](int& key) {
    // Enter only moves focus to the OK button rather than confirming directly.
    if (key == ui::Key::Enter) Command1.setFocus();
  };
  Command1.onClick = [this] {
    // Surrounding spaces are trimmed, so an answer of only spaces reads as cancelled.
    Pass = value::Trim(Text1.text());
    unload();
  };
  Command2.onClick = [this] {
    Pass.clear();
    unload();
  };
}

void frmGlyMM::design() {
  setCaption("管理员密码");
  setBorderStyle(ui::bsFixedDialog);
  setControlBox(false);
  setMinButton(false);
  setMaxButton(false);
  setShowInTaskbar(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 3975, 2130);
  Label1.move(360, 240, 3000, 255);
  Label1.setCaption("输入管理员密码");
  Label1.setForeColor(ui::rgb(255, 0, 0));
  Label1.setFontBold(true);
  Text1.move(360, 600, 3135, 300);
  Text1.setPasswordChar("*");
  Command1.move(600, 1140, 1095, 375);
  Command1.setCaption("确定");
  Command2.move(2160, 1140, 1095, 375);
  Command2.setCaption("取消");
  Command2.setCancel(true);  // Esc
}

bool RequireAdministrator(AppContext& ctx) {
  if (ctx.OperName == "管理员") return true;
  ctx.MsgBox("很抱歉,只有管理员有此权限！", ui::vbCritical, "提示");
  return false;
}

bool ConfirmAdministratorPassword(AppContext& ctx, std::string_view refusal) {
  auto& prompt = ctx.forms().instance<frmGlyMM>("frmGlyMM");
  // The shared instance keeps its last answer, so it is cleared first; without this an earlier
  // password would pass again.
  prompt.Pass.clear();
  prompt.show(ui::Modal);
  if (prompt.Pass.empty()) return false;
  if (!VerifyPassword(prompt.Pass, ctx.OperPassword)) {
    ctx.MsgBox(refusal, ui::vbInformation, "提示");
    return false;
  }
  return true;
}

}  // namespace app
