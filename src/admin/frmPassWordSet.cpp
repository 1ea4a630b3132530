/*
 * Lets the logged-in operator replace his or her password. The constructor chains Enter from the
 * old password box through the two new ones to the change button, and ties the two icon pictures
 * to the buttons. changePassword checks the entries in order and stops at the first refusal,
 * leaving the focus on the box to correct. It then stores the new hash and a log entry in one
 * transaction, and replaces the run-time hash only after the commit.
 */
#include "admin/frmPassWordSet.h"

#include <exception>

#include "app/password.h"
#include "app/sharedlog.h"
#include "data/db.h"
#include "data/value.h"
#include "forms/trap.h"

namespace admin {

frmPassWordSet::frmPassWordSet(ui::Session& s) : AppForm(s, "frmPassWordSet") {
  txtOldPassword.onKeyPress = [this](int& key) {
    if (key == ui::Key::Enter) txtNewPassword1.setFocus();
  };
  txtNewPassword1.onKeyPress = [this](int& key) {
    if (key == ui::Key::Enter) txtNewPassword2.setFocus();
  };
  txtNewPassword2.onKeyPress = [this](int& key) {
    if (key == ui::Key::Enter) Command1.setFocus();
  };
  Command1.onClick = [this] { changePassword(); };
  Command2.onClick = [this] { unload(); };
  Picture2.onClick = [this] {
    // The OK icon presses the change button only while that button is enabled, so a disabled
    // button cannot be reached through its picture.
    if (Command1.enabled()) Command1.press();
  };
  Picture3.onClick = [this] { Command2.press(); };
}

void frmPassWordSet::Form_Activate() { txtOldPassword.setFocus(); }

void frmPassWordSet::refuse(const char* text, ui::TextBox& field) {
  MsgBox(text, ui::vbInformation, "提示");
  field.setFocus();
}

void frmPassWordSet::changePassword() {
  auto& c = ctx();
  // Only the hash is kept, so the current password is verified, not compared as text.
  if (!app::VerifyPassword(value::Trim(txtOldPassword.text()), c.OperPassword))
    return refuse("当前密码不正确，请重新输入！", txtOldPassword);

  // Set in the form the login checks (app::NormalPassword): apostrophes stay.
  const std::string fresh = value::Trim(txtNewPassword1.text());
  const std::string repeated = value::Trim(txtNewPassword2.text());
  if (fresh.empty()) return refuse("新密码不能为空，请重新输入！", txtNewPassword1);
  // The length must be exactly 6 as counted by value::Len; when the repetition differs, the focus
  // goes back to the first new box, not the second.
  if (value::Len(fresh) != 6) return refuse("新密码长度为6位，请重新输入！", txtNewPassword1);
  if (repeated != fresh) return refuse("新密码不匹配，请重新输入！", txtNewPassword1);

  // The hash is made inside the try, so a hashing failure is reported the same way as a failed
  // write.
  std::string hash;
  try {
    hash = app::HashPassword(fresh);
    data::Transaction tx(db());
    std::string before = app::GetRecordText(db(), "OperMan", "Id", c.OperId);
    // The row is changed by work number, while the before and after images are read by Id; both
    // keys come from the run-time operator.
    db().exec("update OperMan set PassWord = ? where WorkNumber = ?", {hash, c.OperNumber});
    std::string after = app::GetRecordText(db(), "OperMan", "Id", c.OperId);
    // The images leave the password out, so a change of password alone logs nothing.
    app::WriteLog(db(), c.shared(), "操作员权限设置", "设置", before, after, "OperMan");
    tx.commit();
  } catch (const std::exception&) {
    // Said after the rollback; the old password stays in force.
    MsgBox(forms::kEntryError, ui::vbCritical, "提示");
    return;
  }
  // The hash is replaced only after the commit, so later checks of the current password use the
  // new one.
  c.OperPassword = hash;
  MsgBox("密码修改成功！", ui::vbInformation, "提示");
}

void frmPassWordSet::design() {
  setCaption("密码修改");
  setBorderStyle(ui::bsFixedDialog);
  setMinButton(false);
  setMaxButton(false);
  setShowInTaskbar(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 5220, 4200);

  struct Field {
    ui::Label* label;
    ui::TextBox* box;
    const char* caption;
  };
  const Field fields[] = {
      {&Label1, &txtOldPassword, "输入当前密码:"},
      {&Label2, &txtNewPassword1, "输入一个新密码:"},
      {&Label3, &txtNewPassword2, "再次输入密码以确认:"},
  };
  // The three label and box rows start at 300 and lie 540 apart (300, 840, 1380), and each label
  // sits 45 below the top of its box.
  int top = 300;
  for (const auto& f : fields) {
    f.label->setCaption(f.caption);
    f.label->setTransparent(true);
    f.label->move(240, top + 45, 1800, 255);
    f.box->move(2100, top, 2640, 300);
    f.box->setPasswordChar("*");
    top += 540;
  }

  Label4.setCaption("说明:1.密码最小长度为6位");
  Label4.move(240, 1980, 3600, 255);
  Label5.setCaption("     2.大小写不区分");
  Label5.move(240, 2280, 3600, 255);
  for (auto* note : {&Label4, &Label5}) {
    note->setTransparent(true);
    note->setForeColor(ui::rgb(255, 0, 0));
  }

  Command1.setCaption("    更改密码");
  Command1.move(600, 2880, 1700, 480);
  Command2.setCaption("   取消");
  Command2.setCancel(true);  // Esc
  Command2.move(2880, 2880, 1700, 480);
  const std::pair<ui::PictureBox*, const char*> icons[] = {{&Picture2, "icon:ok"}, {&Picture3, "icon:cancel"}};
  // The icons are placed at 700 and 2980, each 100 to the right of its button's left edge and
  // inside the button's height.
  int x = 700;
  for (const auto& [icon, picture] : icons) {
    icon->setPicture(picture);
    icon->setBorderStyle(0);
    icon->move(x, 2940, 360, 360);
    icon->setTabStop(false);
    x += 2280;
  }
}

}  // namespace admin
