// Starting the program, logging in and ending it.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/firststart.h"
#include "start_fixture.h"

namespace apptest {
namespace {

using ui::testing::TestDesktop;

// Shown after each wrong attempt except the last one.
constexpr const char* kWrong = "用户名称或密码错误, 请重试!";

// A second copy on the same data folder is turned away with a critical message. It ends without
// opening the database or loading the main window, and the first copy's single entry row remains
// the only one.
TEST_F(StartTest, SecondCopyIsRefusedAndTouchesNothing) {
  ASSERT_TRUE(start());

  TestDesktop desk2;
  // The second desktop reports its failures to the test, so any unexpected message on the second
  // copy fails it.
  desk2.onFailure = [](const std::string& m) { ADD_FAILURE() << m; };
  app::AppContext second(desk2, out);
  app::RegisterAppWindows(second.forms());
  second.AppPath = ctx.AppPath;
  second.DataPath = ctx.DataPath;
  desk2.expectMsgBox("该程序已经运行！", "提示", ui::vbCritical);
  EXPECT_FALSE(app::Main(second));
  EXPECT_TRUE(desk2.ended);
  EXPECT_FALSE(second.dbOpen());
  EXPECT_FALSE(second.forms().isLoaded("frmQuenzar"));
  EXPECT_EQ(logRows("进入系统"), 1);
}

// The lock holds as long as the acquired object lives. Resetting it releases the lock, and the
// next acquire succeeds.
TEST(InstanceLockTest, ReleasedLockLetsTheNextCopyStart) {
  testsupport::TempDir dir;
  auto file = app::InstanceLockFile(dir.path().string());
  auto first = app::InstanceLock::acquire(file);
  ASSERT_TRUE(first);
  EXPECT_FALSE(app::InstanceLock::acquire(file));
  first.reset();
  EXPECT_TRUE(app::InstanceLock::acquire(file));
}

// The first two wrong passwords show kWrong and move focus to the password box. The third shows
// the final failure message and ends the program with QuietExit "1" and no entry or exit rows.
TEST_F(StartTest, ThreeWrongPasswordsEndQuietlyWithoutLog) {
  desk.expectMsgBox(kWrong, "输入密码", 0).expectMsgBox(kWrong, "输入密码", 0).expectMsgBox("登录失败！！！", "输入密码", 0);
  desk.onModal<app::frmLogin>("frmLogin", [&](app::frmLogin& f) {
    typeLogin(f, "1111", "111111");
    EXPECT_TRUE(f.txtPassword.hasFocus());
    typeLogin(f, "1111", "222222");
    typeLogin(f, "1111", "333333");
  });
  EXPECT_FALSE(app::Main(ctx));
  EXPECT_TRUE(desk.ended);
  EXPECT_FALSE(ctx.forms().isLoaded("frmQuenzar"));
  EXPECT_EQ(ctx.QuietExit, "1");
  EXPECT_EQ(logRows("进入系统") + logRows("退出系统"), 0);
}

// A press with both boxes empty shows no message and moves focus to the work number, but it still
// counts as an attempt. That leaves only two typed tries.
TEST_F(StartTest, PressesWithAnEmptyBoxCountAsAttempts) {
  desk.expectMsgBox(kWrong, "输入密码", 0).expectMsgBox("登录失败！！！", "输入密码", 0);
  desk.onModal<app::frmLogin>("frmLogin", [&](app::frmLogin& f) {
    drv.click(f.Command1);  // nothing typed: counted, no message
    EXPECT_TRUE(f.txtUserName.hasFocus());
    typeLogin(f, "1111", "999999");
    typeLogin(f, "1111", "888888");
  });
  EXPECT_FALSE(app::Main(ctx));
}

// Command2 ends the program without a message, without the exit question and without a log row.
TEST_F(StartTest, CancelEndsWithoutMessageQuestionOrLog) {
  desk.onModal<app::frmLogin>("frmLogin", [&](app::frmLogin& f) { drv.click(f.Command2); });
  EXPECT_FALSE(app::Main(ctx));
  EXPECT_TRUE(desk.ended);
  EXPECT_TRUE(desk.msgTexts().empty());
  EXPECT_EQ(logRows("进入系统"), 0);
}

// The work number box drops apostrophes and upper-cases its text. The password box upper-cases but
// keeps apostrophes, so "abc'12" fails. After a successful login, the stored hash is an argon2
// hash that verifies the lower-case password.
TEST_F(StartTest, LowerCaseWorkNumberAndPasswordLogIn) {
  addOperator("A01", "张三", "abc123", "");
  desk.expectMsgBox(kWrong, "输入密码", 0);
  desk.onModal<app::frmLogin>("frmLogin", [&](app::frmLogin& f) {
    typeLogin(f, "a'01", "abc'12");
    EXPECT_EQ(f.txtUserName.text(), "A01");  // apostrophe dropped, upper-cased
    EXPECT_EQ(f.txtPassword.text(), "ABC'12");  // a password keeps its apostrophes
    typeLogin(f, "a01", "abc123");
  });
  ASSERT_TRUE(app::Main(ctx));
  EXPECT_EQ(ctx.OperNumber, "A01");
  EXPECT_EQ(ctx.OperName, "张三");
  EXPECT_TRUE(app::VerifyPassword("abc123", ctx.OperPassword));
  EXPECT_NE(ctx.OperPassword.find("$argon2"), std::string::npos);
  EXPECT_EQ(main().StatusBar1.panel(1).text(), "操作员工号:A01  名称:张三");
}

// A period row 200912 with flag 1 gives "2009年12月". TodayText comes from the fixture's date. With
// no Unit row, the company name falls back to the developer name, and the start adds one initflag
// row with flag 0.
TEST_F(StartTest, LoginLoadsTheRunTimeState) {
  withDb([](data::DbConn& db) {
    db.exec("insert into TreasurerPeriod(treasurerperiod, flag) values(?, 1)", {"200912"});
    db.exec("insert into RemoveInstore(pyjm, providername) values('1', '0')");
  });
  ASSERT_TRUE(start());
  auto& m = main();
  EXPECT_TRUE(m.visible());
  EXPECT_EQ(ctx.CurPeriod, "2009年12月");
  EXPECT_EQ(ctx.SystemMode, 1);
  EXPECT_EQ(ctx.SalesPrintMode, 1);
  EXPECT_EQ(ctx.QuietExit, "0");
  EXPECT_EQ(ctx.TodayText, "2009-12-15");
  EXPECT_DOUBLE_EQ(ctx.VatFactor, 1.17);
  EXPECT_EQ(ctx.CompanyName, ctx.DeveloperName);  // no Unit row
  EXPECT_EQ(ctx.RightBelowCost, "1");
  EXPECT_EQ(m.caption(), "药店进销存管理系统(连锁版) V1.0[本店信息部]");
  EXPECT_EQ(m.Label5.caption(), "药店进销存管理系统");
  EXPECT_EQ(m.StatusBar1.panel(1).text(), "操作员工号:1111  名称:管理员");
  EXPECT_FALSE(m.tvwSelect.visible());
  EXPECT_FALSE(m.Frame1.visible());
  EXPECT_EQ(m.dtpStart.value(), "2009-12-15");
  EXPECT_EQ(logRows("进入系统"), 1);
  EXPECT_EQ(ctx.db().scalar("select OperMan from Log where OperModu = ?", {"进入系统"}), "管理员");
  EXPECT_EQ(ctx.db().scalar("select count(*) from initflag where flag = 0"), "1");
}

// UnitName is trimmed into CompanyName. reserve1, reserve2 and reserve3 become the sales report
// title, the fax and the mobile.
TEST_F(StartTest, UnitRowGivesTheCompanyValues) {
  withDb([](data::DbConn& db) {
    db.exec("insert into Unit(UserName, UnitName, LiaiAddr, PostCode, LiaiTele, reserve1, reserve2, reserve3) "
            "values('', ' 仁和药房 ', '长街1号', '', '123', '销售单', '456', '789')");
  });
  ASSERT_TRUE(start());
  EXPECT_EQ(ctx.CompanyName, "仁和药房");
  EXPECT_EQ(ctx.CompanyAddress, "长街1号");
  EXPECT_EQ(ctx.CompanyTele, "123");
  EXPECT_EQ(ctx.SalesReportTitle, "销售单");
  EXPECT_EQ(ctx.CompanyFax, "456");
  EXPECT_EQ(ctx.CompanyMobile, "789");
}

// Lines are joined with "\r\n". The goods and customer scan helps are their not-found line
// followed by the matching search hint.
TEST_F(StartTest, HelpTextsAreBuiltLineByLine) {
  ASSERT_TRUE(start());
  EXPECT_EQ(ctx.ProviderScanHelp,
            "未检索到供应商信息，请重新检索！\r\n请使用以下任何一种方法进行检索：\r\n"
            "1.输入供应商编号的前几位，按回车键；\r\n2.输入拼音码(只要拼音码包含即可),按回车键；\r\n"
            "3.输入汉字(只要供应商名称包含即可),按回车键；\r\n4.直接按回车键(显示所有供应商)。");
  EXPECT_EQ(ctx.IndateHelp,
            "【有效期至】输入格式不正确，请重新输入！\r\n"
            "说明:1.格式为yyyy-mm-dd,yyyymmdd,yyyymm,最后一种格式系统默认当前月的\r\n"
            "       最后一天。\r\n     2.例如2008年8月9日，您可以输成2008-08-09");
  EXPECT_EQ(ctx.FrugScanHelp, "未检索到商品信息，请重新检索！\r\n" + ctx.FrugSearchHint);
  EXPECT_EQ(ctx.CustomerScanHelp, "未检索到客户信息，请重新检索！\r\n" + ctx.CustomerSearchHint);
  EXPECT_EQ(ctx.FrugSearchHint.substr(ctx.FrugSearchHint.rfind("\r\n") + 2), "5.直接按回车键(显示所有商品)。");
  EXPECT_EQ(ctx.FactoryScanHelp.substr(0, ctx.FactoryScanHelp.find("\r\n")), "未检索到企业信息，请重新检索！");
  EXPECT_EQ(ctx.ChargeScanHelp.substr(ctx.ChargeScanHelp.rfind("\r\n") + 2), "3.直接按回车键(显示所有符合条件的记录)。");
}

// No keeps the window and the database open and writes no exit row. Closing the window asks the
// same question again, and Yes ends the program, closes the database and logs one exit row.
TEST_F(StartTest, ExitQuestionNoKeepsRunningYesLogsOnce) {
  ASSERT_TRUE(start());
  desk.expectMsgBox("确实退出系统吗?[Y/N]", "提示", ui::vbYesNo, ui::vbNo);
  drv.clickMenu(item("mnuExit"));
  EXPECT_TRUE(main().visible());
  EXPECT_FALSE(desk.ended);
  EXPECT_TRUE(ctx.dbOpen());
  EXPECT_EQ(logRows("退出系统"), 0);

  desk.expectMsgBox("确实退出系统吗?[Y/N]", "提示", ui::vbYesNo, ui::vbYes);
  drv.close(main());
  EXPECT_TRUE(desk.ended);
  EXPECT_FALSE(ctx.dbOpen());
  EXPECT_EQ(logRows("退出系统"), 1);
}

// Without a TreasurerPeriod row, CurPeriod stays empty.
TEST_F(StartTest, PeriodLabelKeepsEmptyWithoutPeriodRow) {
  ASSERT_TRUE(start());
  EXPECT_EQ(ctx.CurPeriod, "");
}

std::string fileText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The start creates a missing data folder with owner-only permissions, puts qzr.lock in it and the
// database under its database subfolder, and leaves the program folder empty. The login window
// still shows the initial credentials. Once the program has ended, no file in the database folder
// holds the initial password as plain text.
TEST_F(StartTest, FirstStartMakesTheBooksInTheDataFolderWithoutTheClearPassword) {
  const auto program = dir.path() / "program";
  const auto data = dir.path() / "data" / "qzr";  // made by the start
  std::filesystem::create_directories(program);
  ctx.AppPath = program.string();
  ctx.DataPath = data.string();
  desk.onModal<app::frmLogin>("frmLogin", [&](app::frmLogin& f) {
    EXPECT_TRUE(f.Label5.visible());  // the initial credentials still work
    EXPECT_EQ(f.Label5.caption(), "初始用户代码：1111 用户密码:407253");
    EXPECT_EQ(f.labName.caption(), "开发单位:本店信息部");
    EXPECT_EQ(f.labTele.caption(), "联系电话:0000-0000000");
    typeLogin(f, "1111", "407253");
  });
  ASSERT_TRUE(app::Main(ctx));
  EXPECT_EQ(ctx.OperName, "管理员");
  // The delivered period: this month, not yet set.
  EXPECT_EQ(ctx.CurPeriod, "2009年12月");
  withDb([](data::DbConn& db) {
    EXPECT_EQ(db.scalar("select count(*) from TreasurerPeriod"), "1");
    EXPECT_EQ(db.scalar("select treasurerperiod || '/' || flag from TreasurerPeriod"), "200912/0");
    EXPECT_EQ(db.scalar("select group_concat(flag) from initflag"), "0");
  });
  EXPECT_TRUE(std::filesystem::exists(data / "qzr.lock"));
  EXPECT_EQ(std::filesystem::status(data).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
  EXPECT_TRUE(std::filesystem::is_empty(program));  // nothing of the books beside the program
  desk.expectMsgBox("确实退出系统吗?[Y/N]", "提示", ui::vbYesNo, ui::vbYes);
  drv.clickMenu(item("mnuExit"));
  ASSERT_TRUE(desk.ended);
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(data / "database")) {
    ++files;
    EXPECT_EQ(fileText(e.path()).find("407253"), std::string::npos) << e.path();
  }
  EXPECT_GE(files, 1);
}

// Only files ending in .db.tmp, .db.tmp-journal or .db.tmp-wal are removed. A plain .db, another
// .tmp or a name with a further suffix is kept.
TEST_F(StartTest, LeftoversOfAnInterruptedBackupAreRemovedAtStart) {
  const auto folder = app::DefaultBackupFolder(app::DataFolder(ctx));
  std::filesystem::create_directories(folder);
  const char* leftovers[] = {"2009-12-14.db.tmp", "2009-12-14.db.tmp-journal", "2009-12-15.db.tmp-wal"};
  const char* kept[] = {"2009-12-14.db", "notes.tmp", "2009-12-14.db.tmp.bak"};
  for (const char* name : leftovers) std::ofstream(folder / name) << std::string(4096, 'x');
  for (const char* name : kept) std::ofstream(folder / name) << "keep";
  ASSERT_TRUE(start());
  for (const char* name : leftovers) EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
  for (const char* name : kept) EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
}

// Once the administrator's password differs from the initial one, the hint label is hidden.
TEST_F(StartTest, HintLabelHiddenOnceTheInitialPasswordChanged) {
  withDb([](data::DbConn& db) {
    db.exec("update OperMan set PassWord = ? where WorkNumber = ?", {app::HashPassword("654321"), "1111"});
  });
  desk.onModal<app::frmLogin>("frmLogin", [&](app::frmLogin& f) {
    EXPECT_FALSE(f.Label5.visible());
    typeLogin(f, "1111", "654321");
  });
  ASSERT_TRUE(app::Main(ctx));
}

// The test first captures the DbError text from opening the file directly. Main must show that
// same text as a critical message titled with the program name, then end without the main window.
TEST_F(StartTest, UnopenableDatabaseShowsItsOwnErrorAndEnds) {
  ctx.DataPath = (dir.path() / "broken").string();
  auto file = app::DatabaseFile(ctx.DataPath);
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << "this is no database file, only text that fills the first page of it. "
                      << std::string(4096, 'x');
  std::string description;
  try {
    data::DbConn::open(file);
  } catch (const data::DbError& e) {
    description = e.what();
  }
  ASSERT_FALSE(description.empty());
  desk.expectMsgBox(description, "药店进销存管理系统", ui::vbCritical);
  EXPECT_FALSE(app::Main(ctx));
  EXPECT_TRUE(desk.ended);
  EXPECT_FALSE(ctx.forms().isLoaded("frmQuenzar"));
}

// A screen of 1024 * 15 by 768 * 15 gives W 15360 and H 11520 - 400 = 11120. So Frame1 is 12680
// wide, Command2 sits at 2520 + 12680 - 4920 = 10280 and dtpEnd at 800 + 9120 - 1250 = 8670. After
// the later move, positions keep these values.
TEST_F(StartTest, WindowIsLaidOutOnceForTheScreenAndThePictureMeetsTheStatusBar) {
  desk.setScreen(1024 * 15, 768 * 15);
  ASSERT_TRUE(start());
  auto& m = main();
  const int W = 15360, H = 11520 - 400;
  EXPECT_EQ(m.width(), W);
  EXPECT_EQ(m.height(), H);
  EXPECT_EQ(m.PictureBox1.left(), W - 900);
  // The picture meets the status bar, also when a maximised frame is taller.
  EXPECT_EQ(m.Img2.top() + m.Img2.height(), m.scaleHeight() - m.StatusBar1.height());
  EXPECT_EQ(m.Frame1.width(), W - 2680);
  EXPECT_EQ(m.mshResult.height(), m.Frame1.height() - 850);
  EXPECT_EQ(m.Command2.left(), 2520 + (W - 2680) - 4920);
  EXPECT_EQ(m.Command1.left(), m.Command2.left() + m.Command2.width());
  EXPECT_EQ(m.dtpEnd.top(), 800 + (H - 2000) - 1250);
  EXPECT_EQ(m.Line3.x2(), W - 2680);
  m.move(0, 0, 9000, H + 600);
  EXPECT_EQ(m.PictureBox1.left(), W - 900);
  EXPECT_EQ(m.Frame1.width(), W - 2680);
  EXPECT_EQ(m.Img2.top() + m.Img2.height(), m.scaleHeight() - m.StatusBar1.height());
}

}  // namespace
}  // namespace apptest
