// The password window: its checks in order, the stored hash, the run-time
// value and the administrator prompt after a change.
#include <gtest/gtest.h>

#include "admin/frmPassWordSet.h"
#include "admin/register_logs.h"
#include "app/frmGlyMM.h"
#include "app/password.h"
#include "support/app_fixture.h"
#include "support/fault.h"

namespace {

using admin::frmPassWordSet;

// Registering the logs windows and frmGlyMM in the constructor lets both the change window and the
// later administrator prompt open. Row id 1 of OperMan is the administrator's row that the fixture
// starts logged in.
class PasswordChangeTest : public testsupport::AppTest {
 protected:
  PasswordChangeTest() {
    admin::RegisterLogsWindows(ctx.forms());
    ctx.forms().add<app::frmGlyMM>("frmGlyMM");
  }

  // The last test calls open() again after an unload and still reads its old reference f, so it
  // relies on instance() giving back the same object for the name.
  frmPassWordSet& open() {
    auto& f = ctx.forms().instance<frmPassWordSet>("frmPassWordSet");
    f.show(ui::Modeless);
    return f;
  }

  // Each box is emptied before typing, so the text of one case in a loop never carries into the
  // next.
  void fill(frmPassWordSet& f, const std::string& old, const std::string& new1, const std::string& new2) {
    const std::pair<ui::TextBox*, const std::string*> boxes[] = {
        {&f.txtOldPassword, &old}, {&f.txtNewPassword1, &new1}, {&f.txtNewPassword2, &new2}};
    for (const auto& [box, text] : boxes) {
      box->setText("");
      drv.type(*box, *text);
    }
  }

  std::string stored() { return db().scalar("select PassWord from OperMan where id = 1"); }
  // Every test here expects zero rows, because the record images leave the password out and a
  // refusal writes nothing.
  int logRows() { return std::stoi(db().scalar("select count(*) from Log")); }
};

TEST_F(PasswordChangeTest, RefusalsComeInOrderAndChangeNothing) {
  struct Case {
    const char* old;
    const char* new1;
    const char* new2;
    const char* message;
    const char* focus;
  };
  // The cases follow the order of the checks: each case passes every earlier check and fails only
  // its own. For example "12'3456" has the right current password and is not blank, so it fails
  // only on length, at 7 characters. "   " with "x" is blanked to empty by trimming, so the empty
  // check fires before the mismatch check could.
  const Case cases[] = {
      {"123456", "abc123", "abc123", "当前密码不正确，请重新输入！", "txtOldPassword"},
      {"", "abc123", "abc123", "当前密码不正确，请重新输入！", "txtOldPassword"},
      {"407253", "", "", "新密码不能为空，请重新输入！", "txtNewPassword1"},
      {"407253", "   ", "x", "新密码不能为空，请重新输入！", "txtNewPassword1"},
      {"407253", "12345", "12345", "新密码长度为6位，请重新输入！", "txtNewPassword1"},
      {"407253", "1234567", "1234567", "新密码长度为6位，请重新输入！", "txtNewPassword1"},
      // Apostrophes are characters of the password like any other.
      {"407253", "12'3456", "12'3456", "新密码长度为6位，请重新输入！", "txtNewPassword1"},
      {"407253", "abc123", "abc124", "新密码不匹配，请重新输入！", "txtNewPassword1"},
      // The repeat is compared exactly, letter case included.
      {"407253", "abc123", "ABC123", "新密码不匹配，请重新输入！", "txtNewPassword1"},
  };
  const std::string hash = stored();
  auto& f = open();
  // One form serves every case. After each refusal it must stay loaded, keep the typed new
  // password, and put focus on the named box.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message + std::string(" / ") + c.new1);
    fill(f, c.old, c.new1, c.new2);
    // The expected box is registered before the click, with its exact text, title and icon.
    desk.expectMsgBox(c.message, "提示", ui::vbInformation);
    drv.click(f.Command1);
    EXPECT_EQ(f.activeControl()->name(), c.focus);
    EXPECT_TRUE(f.loaded());
    EXPECT_EQ(f.txtNewPassword1.text(), c.new1);
    EXPECT_EQ(stored(), hash);
    // ctx.OperPassword, the run-time copy, must stay the old hash as well as the table.
    EXPECT_EQ(ctx.OperPassword, hash);
  }
  EXPECT_EQ(logRows(), 0);
}

TEST_F(PasswordChangeTest, ChangeStoresOnlyTheHashAndCountsAtOnce) {
  auto& f = open();
  // Blanks around fall away before the checks; apostrophes stay, as at the login.
  fill(f, " 407253 ", " ab'c12 ", "ab'c12");
  // After trimming, " ab'c12 " and "ab'c12" are both the six characters ab'c12, so every check
  // passes.
  desk.expectMsgBox("密码修改成功！", "提示", ui::vbInformation);
  drv.click(f.Command1);

  const std::string hash = stored();
  EXPECT_FALSE(hash.empty());
  EXPECT_EQ(hash.find("abc123"), std::string::npos);
  EXPECT_EQ(hash.find("ABC123"), std::string::npos);
  EXPECT_TRUE(app::VerifyPassword("AB'C12", hash));  // the login upper-cases what is typed
  // Dropping the apostrophe fails, which shows the apostrophe was hashed along with the rest.
  EXPECT_FALSE(app::VerifyPassword("ABC12", hash));
  EXPECT_FALSE(app::VerifyPassword("407253", hash));
  EXPECT_EQ(ctx.OperPassword, hash);
  // The record images leave the password out: nothing to log.
  EXPECT_EQ(logRows(), 0);
  // The dialog stays open with its texts.
  EXPECT_TRUE(f.visible());
  EXPECT_EQ(f.txtNewPassword2.text(), "ab'c12");

  // The administrator prompt takes the new password at once.
  desk.onModal<app::frmGlyMM>("frmGlyMM", [&](app::frmGlyMM& g) {
    drv.type(g.Text1, "ab'c12");
    drv.click(g.Command1);
  });
  EXPECT_TRUE(app::ConfirmAdministratorPassword(ctx, "密码错误！"));
}

TEST_F(PasswordChangeTest, AFailingWriteSaysDataEntryErrorAndKeepsTheOldPassword) {
  const std::string hash = stored();
  // Updates to OperMan are made to fail with the given error, so the window must report the
  // critical 数据录入错误 and leave both the row and ctx.OperPassword unchanged.
  testsupport::RefuseWrites(db(), "update", "OperMan", "disk I/O error");
  auto& f = open();
  fill(f, "407253", "abc123", "abc123");
  desk.expectMsgBox("数据录入错误！", "提示", ui::vbCritical);
  drv.click(f.Command1);
  EXPECT_EQ(stored(), hash);
  EXPECT_EQ(ctx.OperPassword, hash);
  EXPECT_TRUE(f.loaded());
}

TEST_F(PasswordChangeTest, ChangesAgainWithTheNewPasswordAndAllowsTheSameOne) {
  auto& f = open();
  fill(f, "407253", "abc123", "abc123");
  desk.expectMsgBox("密码修改成功！", "提示", ui::vbInformation);
  drv.click(f.Command1);

  // The old one no longer passes; the new one does, in either case (hashes ignore case).
  fill(f, "407253", "zzz999", "zzz999");
  desk.expectMsgBox("当前密码不正确，请重新输入！", "提示", ui::vbInformation);
  drv.click(f.Command1);
  // The upper-case "ABC123" passes as the current password for "abc123", and setting that same
  // password again is accepted.
  fill(f, "ABC123", "abc123", "abc123");
  desk.expectMsgBox("密码修改成功！", "提示", ui::vbInformation);
  drv.click(f.Command1);
  EXPECT_TRUE(app::VerifyPassword("abc123", stored()));
  EXPECT_EQ(logRows(), 0);
}

TEST_F(PasswordChangeTest, ChangesTheRowOfTheLoggedInWorkNumber) {
  db().exec("insert into OperMan(WorkNumber, Name, PassWord, OperRight) values('2001', '张三', ?, '')",
            {app::HashPassword("111111")});
  loginAs("张三", "", "2001");
  // The id and the run-time hash are set by hand so that the current-password check compares
  // against row 2 and the update targets row 2, not the administrator's row 1.
  ctx.OperId = 2;
  ctx.OperPassword = db().scalar("select PassWord from OperMan where id = 2");
  const std::string admin = stored();
  auto& f = open();
  fill(f, "111111", "222222", "222222");
  desk.expectMsgBox("密码修改成功！", "提示", ui::vbInformation);
  drv.click(f.Command1);
  EXPECT_TRUE(app::VerifyPassword("222222", db().scalar("select PassWord from OperMan where id = 2")));
  EXPECT_EQ(stored(), admin);
}

TEST_F(PasswordChangeTest, KeyboardAndIconsMoveThroughTheDialog) {
  auto& f = open();
  EXPECT_EQ(f.activeControl(), &f.txtOldPassword);
  EXPECT_EQ(f.txtOldPassword.passwordChar(), "*");
  // Each "\r" moves focus to the next box, and the last one lands on Command1.
  drv.type(f.txtOldPassword, "407253\r");
  EXPECT_EQ(f.activeControl(), &f.txtNewPassword1);
  drv.type(f.txtNewPassword1, "abc123\r");
  EXPECT_EQ(f.activeControl(), &f.txtNewPassword2);
  drv.type(f.txtNewPassword2, "abc123\r");
  EXPECT_EQ(f.activeControl(), &f.Command1);

  desk.expectMsgBox("密码修改成功！", "提示", ui::vbInformation);
  // Picture2 confirms like Command1, while Picture3 and Command2 each unload the window.
  drv.click(f.Picture2);
  EXPECT_TRUE(app::VerifyPassword("abc123", stored()));

  drv.click(f.Picture3);
  EXPECT_FALSE(f.loaded());
  // Loaded afresh with empty boxes.
  open();
  EXPECT_EQ(f.txtOldPassword.text(), "");
  drv.click(f.Command2);
  EXPECT_FALSE(f.loaded());
}

}  // namespace
