// The service items and toolbar tools: carry-over question, calculator,
// upload button, About and the company web site.
#include <filesystem>
#include <fstream>

#include "app/brand.h"
#include "app/frmAbout.h"
#include "app/frmHelp.h"
#include "start_fixture.h"
#include "ui/input.h"

namespace apptest {
namespace {

// The question names the period from the inserted TreasurerPeriod row, so '200912' appears in it
// as 2009年12月. The period-convert form is a StandIn, so the test checks only whether it opens.
TEST_F(StartTest, CarryOverAsksFirstAndOpensOnlyOnYes) {
  ctx.forms().add<StandIn>("frmTreasurerPeriodConvert");
  withDb([](data::DbConn& db) { db.exec("insert into TreasurerPeriod(treasurerperiod, flag) values('200912', 1)"); });
  ASSERT_TRUE(start());
  const std::string question = "结转后数据不能回转，确实要结转【2009年12月】数据吗?[Y/N]";
  desk.expectMsgBox(question, "重要提示", ui::vbYesNo, ui::vbNo);
  drv.clickMenu(item("mnuOverCarrying"));
  // If the answer is No, the carry-over form must not be loaded at all.
  EXPECT_FALSE(ctx.forms().isLoaded("frmTreasurerPeriodConvert"));

  desk.expectMsgBox(question, "重要提示", ui::vbYesNo, ui::vbYes);
  bool shown = false;
  // The handler unloads the form so that the modal show returns, and the shown flag proves the Yes
  // answer reached the form.
  desk.onModal("frmTreasurerPeriodConvert", [&](ui::Form& f) {
    shown = true;
    f.unload();
  });
  drv.clickMenu(item("mnuOverCarrying"));
  EXPECT_TRUE(shown);
}

// The calculators list is tried in order. Only the file written here exists, and "missing" is
// never created, so the first path is skipped and the second is run as a program.
TEST_F(StartTest, CalculatorIsTheFirstOneFound) {
  ASSERT_TRUE(start());
  auto calc = (dir.path() / "calc").string();
  std::ofstream(calc) << "#!/bin/sh\n";
  main().calculators = {(dir.path() / "missing").string(), calc};
  drv.clickButton(main().Toolbar1, "Calc");
  ASSERT_FALSE(desk.shown().empty());
  EXPECT_EQ(desk.shown().back().kind, ui::testing::Shown::Program);
  EXPECT_EQ(desk.shown().back().text, calc);

  // When no listed path exists, nothing is run and an information box appears instead.
  main().calculators = {(dir.path() / "missing").string()};
  desk.expectMsgBox("没有找到计算器程序！", "提示", ui::vbInformation);
  drv.clickButton(main().Toolbar1, "Calc");
}

TEST_F(StartTest, UploadButtonDoesNothing) {
  ASSERT_TRUE(start());
  // This drops whatever start() displayed, so the empty check below sees only what the button
  // click did.
  desk.clearShown();
  drv.clickButton(main().Toolbar1, "Relaydock");
  EXPECT_TRUE(desk.shown().empty());
}

// About is owned by the main window. Closing it through the window frame is refused because
// ui::input::close returns false, so only Command1 unloads it.
TEST_F(StartTest, AboutClosesOnlyByItsButton) {
  ASSERT_TRUE(start());
  drv.clickMenu(item("mnuAbout"));
  auto& about = ctx.forms().instance<app::frmAbout>("frmAbout");
  ASSERT_TRUE(about.visible());
  EXPECT_EQ(about.owner(), &main());
  EXPECT_EQ(about.caption(), "本店信息部");
  EXPECT_EQ(about.Label7.caption(), "药店进销存管理系统");
  EXPECT_EQ(about.Label6.caption(), "药店进销存管理系统(连锁版) V1.0");
  EXPECT_FALSE(ui::input::close(about));
  drv.click(about.Command1);
  EXPECT_FALSE(about.loaded());
}

TEST_F(StartTest, CompanySiteOpensInTheBrowser) {
  ASSERT_TRUE(start());
  desk.clearShown();
  // One menu click both opens the site URL and shows frmHelp, whose label must contain the same
  // URL. The URL is checked with front() because it is the first thing shown after clearShown.
  drv.clickMenu(item("mnuOnLineBuy"));
  ASSERT_FALSE(desk.shown().empty());
  EXPECT_EQ(desk.shown().front().kind, ui::testing::Shown::Url);
  EXPECT_EQ(desk.shown().front().text, app::HelpSiteUrl());
  auto& help = ctx.forms().instance<app::frmHelp>("frmHelp");
  EXPECT_TRUE(help.visible());
  EXPECT_EQ(help.caption(), "帮助");
  EXPECT_NE(help.Label1.caption().find(app::HelpSiteUrl()), std::string::npos);
}

}  // namespace
}  // namespace apptest
