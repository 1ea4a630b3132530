// The login window's keys and pictures.
#include "start_fixture.h"

namespace apptest {
namespace {

// Enter in the user box moves the focus to the password box. Enter there moves it to Command1
// without logging in. Only Enter on Command1 logs in, after which Main returns true and sets the
// operator's name.
TEST_F(StartTest, EnterMovesOnAndOnlyTheOkButtonLogsIn) {
  desk.onModal<app::frmLogin>("frmLogin", [&](app::frmLogin& f) {
    drv.type(f.txtUserName, "1111\r");
    EXPECT_TRUE(f.txtPassword.hasFocus());
    drv.type(f.txtPassword, "407253\r");
    EXPECT_TRUE(f.Command1.hasFocus());
    EXPECT_TRUE(f.visible());  // Enter in the password box does not log in
    drv.press(f.Command1, ui::Key::Enter);
  });
  ASSERT_TRUE(app::Main(ctx));
  EXPECT_EQ(ctx.OperName, "管理员");
}

TEST_F(StartTest, PictureBesideOkLogsIn) {
  desk.onModal<app::frmLogin>("frmLogin", [&](app::frmLogin& f) {
    drv.type(f.txtUserName, "1111");
    drv.type(f.txtPassword, "407253");
    // Picture1 logs in just as the OK button does.
    drv.click(f.Picture1);
  });
  EXPECT_TRUE(app::Main(ctx));
}

TEST_F(StartTest, PictureBesideCancelCancels) {
  // Picture2 cancels: Main returns false and the desktop is told to end.
  desk.onModal<app::frmLogin>("frmLogin", [&](app::frmLogin& f) { drv.click(f.Picture2); });
  EXPECT_FALSE(app::Main(ctx));
  EXPECT_TRUE(desk.ended);
}

}  // namespace
}  // namespace apptest
