// A new shop's first day, from an empty data folder, as a person goes through
// it: log in, change the password, start the initialisation, set the initial
// period, end the initialisation, see the period in the status bar; and the
// carry-over refused before its question while no period is known.
#include <gtest/gtest.h>

#include "admin/frmPassWordSet.h"
#include "admin/register_logs.h"
#include "admin/register_operators.h"
#include "app/frmGlyMM.h"
#include "app/start_fixture.h"
#include "periods/frmEndInitData.h"
#include "periods/frmInitData.h"
#include "periods/frmTreasurerPeriod.h"
#include "periods/register.h"

namespace {

class FirstDayTest : public apptest::StartTest {
 protected:
  FirstDayTest() {
    admin::RegisterOperatorWindows(ctx.forms());
    admin::RegisterLogsWindows(ctx.forms());
    periods::RegisterWindows(ctx.forms());
    standInForAllWindows();
    ctx.DataPath = (dir.path() / "books").string();  // nothing there yet
  }
  void answerPassword(const std::string& password) {
    desk.onModal<app::frmGlyMM>("frmGlyMM", [=, this](app::frmGlyMM& g) {
      drv.type(g.Text1, password);
      drv.click(g.Command1);
    });
  }
};

TEST_F(FirstDayTest, FromAnEmptyFolderToTheEndOfTheInitialisation) {
  ASSERT_TRUE(start("1111", "407253"));
  desk.advanceSeconds(1);
  EXPECT_EQ(main().StatusBar1.panel(3).text(), "当前会计期间：2009年12月");

  desk.onModal<admin::frmPassWordSet>("frmPassWordSet", [&](admin::frmPassWordSet& f) {
    drv.type(f.txtOldPassword, "407253");
    drv.type(f.txtNewPassword1, "135790");
    drv.type(f.txtNewPassword2, "135790");
    desk.expectMsgBox("密码修改成功！", "提示", ui::vbInformation);
    drv.click(f.Command1);
    drv.click(f.Command2);
  });
  drv.clickMenu(item("mnuOperManPassword"));

  answerPassword("135790");
  drv.clickMenu(item("mnuDataInit"));
  auto& init = ctx.forms().instance<periods::frmInitData>("frmInitData");
  desk.expectMsgBox("初始化将清除所有数据，确认初始化吗？[Y/N]", "提示", 0, ui::vbYes);
  desk.expectMsgBox("系统初始化完成！", "提示", ui::vbInformation);
  drv.click(init.Command1);
  drv.click(init.Command2);
  ASSERT_TRUE(item("mnuAccountPeriod").enabled());

  desk.onModal<periods::frmTreasurerPeriod>("frmTreasurerPeriod", [&](periods::frmTreasurerPeriod& f) {
    EXPECT_EQ(f.txtYear.text(), "2009");  // the delivered month, not yet set
    EXPECT_EQ(f.txtMonth.text(), "12");
    drv.click(f.comSet);
    drv.retype(f.txtYear, "2009");
    drv.retype(f.txtMonth, "11");
    desk.expectMsgBox("会计初始期间设置完成！！！", "提示", ui::vbInformation);
    drv.click(f.comSave);
    drv.click(f.comExit);
  });
  drv.clickMenu(item("mnuAccountPeriod"));
  EXPECT_FALSE(item("mnuAccountPeriod").enabled());

  answerPassword("135790");
  desk.onModal<periods::frmEndInitData>("frmEndInitData", [&](periods::frmEndInitData& f) {
    desk.expectMsgBox("确认结束数据初期化吗?[Y/N]", "提示", 0, ui::vbYes);
    desk.expectMsgBox("结束数据初始化完成！", "提示", ui::vbInformation);
    drv.click(f.Command1);
    drv.click(f.Command2);
  });
  drv.clickMenu(item("mnuEndDataInit"));

  EXPECT_EQ(db().scalar("select flag from initflag"), "2");
  EXPECT_EQ(db().scalar("select treasurerperiod || '/' || flag from TreasurerPeriod"), "200911/1");
  desk.advanceSeconds(1);
  EXPECT_EQ(main().StatusBar1.panel(3).text(), "当前会计期间：2009年11月");
}

TEST_F(FirstDayTest, CarryOverWithoutAPeriodIsRefusedBeforeItsQuestion) {
  ctx.DataPath = dir.path().string();  // a database made before periods were delivered
  ASSERT_TRUE(start());
  ASSERT_EQ(ctx.CurPeriod, "");
  desk.expectMsgBox("会计期间尚未设置，不能作此项操作！", "提示", ui::vbCritical);
  drv.clickMenu(item("mnuOverCarrying"));
  EXPECT_FALSE(ctx.forms().isLoaded("frmTreasurerPeriodConvert"));
}

}  // namespace
