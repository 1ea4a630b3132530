/*
 * Runs the login dialog. Form_Load fills the product and developer captions and shows the
 * initial-credentials hint only while those credentials still work. okClicked cleans the typed
 * work number, then checks the password against each operator with that number, in id order, by
 * stored hash. A match copies the operator's number, name, hash, rights and id into the context
 * and sets LoginSucceeded before unloading; the third failure, a database error or Cancel unloads
 * with it false.
 */
#include "app/frmLogin.h"

#include "app/password.h"
#include "app/pictures.h"
#include "data/value.h"

namespace app {

namespace {

constexpr const char* kDefaultInitialPassword = "407253";

// Upper-cased, apostrophes dropped: what the lookup uses.
std::string cleaned(const std::string& typed) {
  std::string out;
  // For example, a typed ab'1 is looked up as AB1.
  for (char ch : value::UCase(typed))
    if (ch != '\'') out += ch;
  return out;
}

void boldLabel(ui::Label& l, int left, int top, int width, const std::string& caption = "") {
  l.move(left, top, width, 255);
  l.setFontBold(true);
  l.setTransparent(true);
  l.setCaption(caption);
}

}  // namespace

frmLogin::frmLogin(ui::Session& s) : AppForm(s, "frmLogin") {
  Command1.onClick = [this] { okClicked(); };
  // The OK and Cancel icons sit over their buttons, so a click on an icon does the same as its
  // button.
  Picture1.onClick = [this] { okClicked(); };
  Command2.onClick = [this] { cancelClicked(); };
  Picture2.onClick = [this] { cancelClicked(); };
  txtUserName.onKeyPress = [this](int& key) {
    if (key == ui::Key::Enter) txtPassword.setFocus();
  };
  txtPassword.onKeyPress = [this](int& key) {
    if (key == ui::Key::Enter) Command1.setFocus();
  };
}

void frmLogin::design() {
  setCaption("");
  setBorderStyle(ui::bsNone);
  setControlBox(false);
  setMinButton(false);
  setMaxButton(false);
  setShowInTaskbar(true);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 5925, 5520);
  setPicture("bg:login");

  boldLabel(Label1, 840, 480, 4800);
  Label1.setFontSize(21.75);
  Label1.setHeight(540);
  boldLabel(Label4, 2160, 1200, 2400, "(GSP)版 ");
  Label4.setFontName("楷体_GB2312");
  Label4.setFontSize(24);
  Label4.setHeight(540);
  boldLabel(Label2, 1080, 2040, 1080, "用户代码：");
  txtUserName.move(2160, 2040, 2535, 300);
  boldLabel(Label3, 1080, 2520, 1080, "用户密码：");
  txtPassword.move(2160, 2520, 2535, 300);
  txtPassword.setPasswordChar("*");
  // Hidden in Form_Load unless the delivered operator still accepts the default password, so the
  // hint never shows once that password is changed.
  boldLabel(Label5, 1080, 3120, 4200, "初始用户代码：1111 用户密码:407253");
  boldLabel(Label6, 1080, 3600, 4600, "请将显示器分辨率设置成800X600或1024X768 ");
  Command1.move(1920, 4080, 1095, 375);
  Command1.setCaption("   确 定");
  Picture1.move(2040, 4200, 240, 240);
  Picture1.setBorderStyle(0);
  Picture1.setTabStop(false);
  Picture1.setPicture("icon:ok");
  Command2.move(3360, 4080, 1095, 375);
  Command2.setCaption("  取 消");
  Command2.setCancel(true);  // Esc
  Picture2.move(3480, 4200, 240, 240);
  Picture2.setBorderStyle(0);
  Picture2.setTabStop(false);
  Picture2.setPicture("icon:cancel");
  boldLabel(labName, 1080, 4800, 4200);
  boldLabel(labTele, 1080, 5160, 4200);
}

void frmLogin::Form_Load() {
  // Reset on each load so a reopened window gets three fresh tries.
  attempts_ = 0;
  auto& c = ctx();
  Label1.setCaption(c.ProductTitle);
  labName.setCaption("开发单位:" + c.DeveloperName);
  labTele.setCaption("联系电话:" + c.DeveloperTele);
  Label5.setVisible(initialCredentialsWork());
}

bool frmLogin::initialCredentialsWork() {
  // A chosen initial password stays off the screen.
  if (InitialPassword() != kDefaultInitialPassword) return false;
  try {
    // Any operator numbered 1111 whose hash accepts the default password counts; a database error
    // reads as not working and hides the hint.
    for (const auto& row : db().query("select PassWord from OperMan where WorkNumber = ?", {"1111"}))
      if (VerifyPassword(kDefaultInitialPassword, value::Trim(row["PassWord"]))) return true;
  } catch (const data::DbError&) {
  }
  return false;
}

void frmLogin::okClicked() {
  // Counted before the empty-field checks, so a click with an empty field also uses up a try.
  ++attempts_;
  LoginSucceeded = false;
  if (txtUserName.text().empty()) {
    txtUserName.setFocus();
    return;
  }
  if (txtPassword.text().empty()) {
    txtPassword.setFocus();
    return;
  }
  txtUserName.setText(cleaned(txtUserName.text()));
  // The password keeps its apostrophes: it is checked in the form it was set in.
  txtPassword.setText(NormalPassword(txtPassword.text()));

  // Holds the first matching row; staying empty means no operator with that number accepts the
  // password.
  std::optional<data::Row> found;
  try {
    // Passwords are never compared in SQL: each operator of the work number is checked against its hash.
    for (const auto& row : db().query("select id, Name, PassWord, OperRight from OperMan where WorkNumber = ? "
                                      "order by id",
                                      {txtUserName.text()}))
      if (VerifyPassword(txtPassword.text(), value::Trim(row["PassWord"]))) {
        found = row;
        break;
      }
  } catch (const std::exception& e) {
    // The window closes on a database error with LoginSucceeded still false, so start-up ends the
    // program.
    MsgBox(e.what(), ui::vbCritical);
    unload();
    return;
  }

  if (!found) {
    // Tries 1 and 2 get a retry message with focus back on the password; on try 3 the window
    // closes with a failure message.
    if (attempts_ < 3) {
      MsgBox("用户名称或密码错误, 请重试!", ui::vbOKOnly, "输入密码");
      txtPassword.setFocus();
      return;
    }
    MsgBox("登录失败！！！", ui::vbOKOnly, "输入密码");
    unload();
    return;
  }

  auto& c = ctx();
  c.OperNumber = value::Trim(txtUserName.text());
  c.OperName = value::Trim((*found)["Name"]);
  // The stored hash, not the typed text, becomes OperPassword, so later administrator checks
  // verify against it.
  c.OperPassword = value::Trim((*found)["PassWord"]);
  c.OperRight = value::Trim((*found)["OperRight"]);
  c.OperId = static_cast<int>(found->num("id"));
  attempts_ = 0;
  LoginSucceeded = true;
  unload();
}

void frmLogin::cancelClicked() {
  LoginSucceeded = false;
  unload();
}

}  // namespace app
