// The start and the end of data initialisation: what the start empties and
// keeps, the states and the initialisation menu items they enable, the
// refusals, and a failed start leaving everything as it was.
#include "periods/frmEndInitData.h"
#include "periods/frmInitData.h"

#include <gtest/gtest.h>

#include "app/frmGlyMM.h"
#include "app/start_fixture.h"
#include "data/documenttotals.h"
#include "periods_fixture.h"
#include "support/fault.h"

namespace {

using periods::frmEndInitData;
using periods::frmInitData;

// The order matters: `itemsEnabled` returns flags in this order, and the tests compare them as a
// vector.
const char* const kInitItems[] = {"mnuAccountPeriod", "mnuFrugInitStore", "mnuReturnMoney", "mnuPayMoney",
                                  "mnuEndDataInit"};
// The tables the start must empty. `fillBusinessData` puts one row in each, which the No test
// counts.
const char* const kClearedTables[] = {"instore",     "DocumentTotals", "pay",          "InitCash", "Charge",
                                      "PriceAdjust", "ProtectFrug",    "FirstFactory", "FirstFrug"};

// Fills each cleared table plus `Log` and `Provider`. This shows which tables the start empties,
// which it keeps, and that `Log` is replaced. `DocumentTotals` gets its row through the totals
// call on the ledger row just added.
void fillBusinessData(data::DbConn& db) {
  periodstest::EnsureOtherTables(db);
  periodstest::AddRow(db, "instore", {{"ListNumber", "RK200912010001"}, {"TreasurerPeriod", "2009年12月"}});
  data::AddLineToDocumentTotals(db, db.lastInsertId(), "RK200912010001");
  periodstest::AddRow(db, "pay", {{"listnumber", "SK200912010001"}});
  periodstest::AddRow(db, "InitCash", {{"listnumber", "SK200912010001"}});
  for (const char* t : {"Charge", "PriceAdjust", "ProtectFrug", "FirstFactory", "FirstFrug"})
    db.exec(std::string("insert into ") + t + " default values");
  periodstest::AddRow(db, "Log", {{"OperModu", "旧记录"}});
  periodstest::AddRow(db, "Provider", {{"providernumber", "S1"}, {"providername", "供应商一"}});
}

// The program started and logged in as the administrator, with these windows.
class InitMenuTest : public apptest::StartTest {
 protected:
  InitMenuTest() {
    standInForAllWindows();
    periods::RegisterWindows(ctx.forms());
  }
  void answerPassword(const char* password) {
    desk.onModal<app::frmGlyMM>("frmGlyMM", [=, this](app::frmGlyMM& g) {
      drv.type(g.Text1, password);
      drv.click(g.Command1);
    });
  }
  // The enabled flag of each item in `kInitItems`, in that order.
  std::vector<bool> itemsEnabled() {
    std::vector<bool> v;
    for (auto* name : kInitItems) v.push_back(item(name).enabled());
    return v;
  }
};

// At state 0 all five items are off. Starting needs the administrator password, then the Yes
// answer.
TEST_F(InitMenuTest, StartEmptiesBusinessDataAndOpensTheInitialisationItems) {
  withDb([](data::DbConn& db) {
    db.exec("insert into initflag(flag) values(0)");
    db.exec("insert into TreasurerPeriod(treasurerperiod, flag) values('200912', 1)");
    fillBusinessData(db);
  });
  ASSERT_TRUE(start());
  EXPECT_EQ(itemsEnabled(), std::vector<bool>(5, false));

  answerPassword("407253");
  drv.clickMenu(item("mnuDataInit"));
  auto& f = ctx.forms().instance<frmInitData>("frmInitData");
  ASSERT_TRUE(f.visible());
  EXPECT_EQ(f.owner(), &main());
  desk.expectMsgBox("初始化将清除所有数据，确认初始化吗？[Y/N]", "提示", 0, ui::vbYes);
  desk.expectMsgBox("系统初始化完成！", "提示", ui::vbInformation);
  drv.click(f.Command1);

  for (auto* t : kClearedTables) EXPECT_EQ(periodstest::Count(db(), t), 0) << t;
  // The totals still follow the ledger afterwards.
  periodstest::AddRow(db(), "instore", {{"ListNumber", "XS200912010001"}, {"TreasurerPeriod", "2009年12月"}});
  data::AddLineToDocumentTotals(db(), db().lastInsertId(), "XS200912010001");
  db().exec("delete from instore");
  EXPECT_EQ(periodstest::Count(db(), "DocumentTotals"), 0);
  // The old log row is gone. Only the start's own entry by 管理员 remains, while `Provider` and
  // `OperMan` rows are kept.
  EXPECT_EQ(periodstest::Count(db(), "Log"), 1);
  EXPECT_EQ(db().scalar("select OperModu from Log"), "开始数据初始化");
  EXPECT_EQ(db().scalar("select OperMan from Log"), "管理员");
  EXPECT_EQ(periodstest::Count(db(), "Provider"), 1);
  EXPECT_EQ(periodstest::Count(db(), "OperMan"), 1);
  // The start sets the period's flag to 0 and the state to 1. `CurPeriod` becomes the label for
  // code 200912.
  EXPECT_EQ(db().scalar("select treasurerperiod || '/' || flag from TreasurerPeriod"), "200912/0");
  EXPECT_EQ(db().scalar("select flag from initflag"), "1");
  EXPECT_EQ(ctx.CurPeriod, "2009年12月");
  EXPECT_EQ(itemsEnabled(), std::vector<bool>(5, true));
  EXPECT_FALSE(f.Command1.enabled());
  // The progress bar ends at 25.
  EXPECT_EQ(f.proBar.value(), 25);
}

// At state 1 with a set period, every item but `mnuAccountPeriod` is on. No keeps state 1. Yes
// moves it to 2 and turns off the button and `mnuEndDataInit`.
TEST_F(InitMenuTest, EndClosesTheInitialisationOnceThePeriodIsSet) {
  withDb([](data::DbConn& db) {
    db.exec("insert into initflag(flag) values(1)");
    db.exec("insert into TreasurerPeriod(treasurerperiod, flag) values('200912', 1)");
  });
  ASSERT_TRUE(start());
  EXPECT_EQ(itemsEnabled(), (std::vector<bool>{false, true, true, true, true}));

  answerPassword("407253");
  desk.onModal<frmEndInitData>("frmEndInitData", [&](frmEndInitData& f) {
    desk.expectMsgBox("确认结束数据初期化吗?[Y/N]", "提示", 0, ui::vbNo);
    drv.click(f.Command1);
    EXPECT_EQ(db().scalar("select flag from initflag"), "1");
    desk.expectMsgBox("确认结束数据初期化吗?[Y/N]", "提示", 0, ui::vbYes);
    desk.expectMsgBox("结束数据初始化完成！", "提示", ui::vbInformation);
    drv.click(f.Command1);
    EXPECT_FALSE(f.Command1.enabled());
    EXPECT_FALSE(item("mnuEndDataInit").enabled());
    drv.click(f.Command2);
  });
  drv.clickMenu(item("mnuEndDataInit"));
  EXPECT_EQ(db().scalar("select flag from initflag"), "2");
  EXPECT_EQ(logRows("结束数据初始化"), 1);
  EXPECT_EQ(itemsEnabled(), (std::vector<bool>{false, true, true, true, false}));
}

class InitDataTest : public periodstest::PeriodsTest {
 protected:
  InitDataTest() { fillBusinessData(db()); }
};

// No leaves each cleared table with its one row, the log unchanged, state 0, and the button
// usable.
TEST_F(InitDataTest, AnsweringNoChangesNothing) {
  db().exec("insert into initflag(flag) values(0)");
  auto& f = open<frmInitData>("frmInitData");
  desk.expectMsgBox("初始化将清除所有数据，确认初始化吗？[Y/N]", "提示", 0, ui::vbNo);
  drv.click(f.Command1);
  for (auto* t : kClearedTables) EXPECT_EQ(count(t), 1) << t;
  EXPECT_EQ(count("Log"), 1);
  EXPECT_EQ(db().scalar("select flag from initflag"), "0");
  EXPECT_TRUE(f.Command1.enabled());
}

// Starting again from state 2 returns to 1. It clears `InitCash` again and resets the period's
// flag to 0.
TEST_F(InitDataTest, StartAfterTheEndReturnsToStateOneAndClearsOpeningValuesAgain) {
  db().exec("insert into initflag(flag) values(2)");
  db().exec("insert into TreasurerPeriod(treasurerperiod, flag) values('200912', 1)");
  auto& f = open<frmInitData>("frmInitData");
  desk.expectMsgBox("初始化将清除所有数据，确认初始化吗？[Y/N]", "提示", 0, ui::vbYes);
  desk.expectMsgBox("系统初始化完成！", "提示", ui::vbInformation);
  drv.click(f.Picture5);  // the icon runs the button
  EXPECT_EQ(db().scalar("select flag from initflag"), "1");
  EXPECT_EQ(count("InitCash"), 0);
  EXPECT_EQ(db().scalar("select flag from TreasurerPeriod"), "0");
}

// The trigger refuses deletes from `pay`, which makes the start fail partway. Every dumped table
// and the state must match what they were before, and the button stays enabled for another try.
TEST_F(InitDataTest, FailedStartLeavesEveryTableAndTheStateAsBefore) {
  db().exec("insert into initflag(flag) values(2)");
  testsupport::RefuseWrites(db(), "delete", "pay", "locked");
  std::vector<std::string> before;
  const char* tables[] = {"instore", "pay", "InitCash", "Charge", "Log", "initflag", "PriceAdjust"};
  for (auto* t : tables) before.push_back(periodstest::Dump(db(), t));
  auto& f = open<frmInitData>("frmInitData");
  desk.expectMsgBox("初始化将清除所有数据，确认初始化吗？[Y/N]", "提示", 0, ui::vbYes);
  desk.expectMsgBox("数据初始化失败,数据未作任何改动！", "提示", ui::vbCritical);
  drv.click(f.Command1);
  for (std::size_t i = 0; i < std::size(tables); ++i)
    EXPECT_EQ(periodstest::Dump(db(), tables[i]), before[i]) << tables[i];
  EXPECT_TRUE(f.Command1.enabled());
}

// The end is refused both with no `TreasurerPeriod` row and with a row whose flag is 0. The
// `Picture4` icon runs the same check. State 1 and the single log row from `fillBusinessData` are
// left unchanged.
TEST_F(InitDataTest, EndRefusedWhileNoPeriodIsSet) {
  db().exec("insert into initflag(flag) values(1)");
  auto& f = open<frmEndInitData>("frmEndInitData");
  desk.expectMsgBox("会计期间尚未设置，不能作此项操作！", "提示", ui::vbCritical);
  drv.click(f.Command1);  // no TreasurerPeriod row
  db().exec("insert into TreasurerPeriod(treasurerperiod, flag) values('200912', 0)");
  desk.expectMsgBox("会计期间尚未设置，不能作此项操作！", "提示", ui::vbCritical);
  drv.click(f.Picture4);
  EXPECT_EQ(db().scalar("select flag from initflag"), "1");
  EXPECT_EQ(count("Log"), 1);
}

}  // namespace
