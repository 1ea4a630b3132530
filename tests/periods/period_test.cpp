// The initial accounting period: the year and month checks, the stored code
// shown at load, the save (one row, flag 1, label in CurPeriod, log row), and
// the initialisation states that lock it.
#include "periods/frmTreasurerPeriod.h"

#include <gtest/gtest.h>

#include "app/start_fixture.h"
#include "periods/period_label.h"
#include "periods_fixture.h"
#include "support/fault.h"

namespace {

using periods::frmTreasurerPeriod;

class PeriodTest : public periodstest::PeriodsTest {
 protected:
  frmTreasurerPeriod& form() { return open<frmTreasurerPeriod>("frmTreasurerPeriod"); }
  void type(frmTreasurerPeriod& f, const std::string& year, const std::string& month) {
    drv.retype(f.txtYear, year);
    drv.retype(f.txtMonth, month);
  }
};

TEST_F(PeriodTest, YearAndMonthChecks) {
  // The form is created without being shown, so verifyYear and verifyMonth are called directly.
  auto& f = ctx.forms().instance<frmTreasurerPeriod>("frmTreasurerPeriod");
  // Four digits with outer blanks are accepted, up to 2099.
  for (const char* year : {"2008", " 2009 ", "2099"}) {
    std::string y = year;
    EXPECT_TRUE(f.verifyYear(y)) << year;
  }
  // Refused: 1999, a letter, three or five digits, empty, and the decimal and exponent forms 20.1
  // and 20e1.
  for (const char* year : {"1999", "2a08", "200", "20081", "", "20.1", "20e1"}) {
    std::string y = year;
    EXPECT_FALSE(f.verifyYear(y)) << year;
  }
  // verifyYear trims its argument in place.
  std::string trimmed = " 2008 ";
  f.verifyYear(trimmed);
  EXPECT_EQ(trimmed, "2008");
  // Months 1 to 12 are accepted, with or without a leading zero or outer blanks.
  for (const char* month : {"1", "12", " 3 ", "03"}) {
    std::string m = month;
    EXPECT_TRUE(f.verifyMonth(m)) << month;
  }
  for (const char* month : {"0", "13", "", "ab", "1.5", "-1"}) {
    std::string m = month;
    EXPECT_FALSE(f.verifyMonth(m)) << month;
  }
}

// The stored code is trimmed and split into a four-digit year and a two-digit month. The boxes
// stay locked and save stays disabled until Set is clicked.
TEST_F(PeriodTest, LoadShowsTheStoredCodeLockedUntilSet) {
  db().exec("insert into TreasurerPeriod(treasurerperiod, flag) values(' 200812 ', 1)");
  db().exec("insert into initflag(flag) values(1)");
  auto& f = form();
  EXPECT_EQ(f.txtYear.text(), "2008");
  EXPECT_EQ(f.txtMonth.text(), "12");
  EXPECT_TRUE(f.txtYear.locked());
  EXPECT_FALSE(f.comSave.enabled());
  // InitState follows the initflag row, here 1.
  EXPECT_EQ(f.InitState, 1);
  drv.click(f.comSet);
  EXPECT_FALSE(f.txtYear.locked());
  EXPECT_FALSE(f.txtMonth.locked());
  EXPECT_TRUE(f.comSave.enabled());
  EXPECT_FALSE(f.comSet.enabled());
}

// Five characters cannot be split into year and month, so both boxes stay empty.
TEST_F(PeriodTest, CodeOfAnotherLengthLeavesTheBoxesEmpty) {
  db().exec("insert into TreasurerPeriod(treasurerperiod, flag) values('20081', 1)");
  auto& f = form();
  EXPECT_EQ(f.txtYear.text(), "");
  EXPECT_EQ(f.txtMonth.text(), "");
}

TEST_F(PeriodTest, EndedInitialisationOnlyShowsThePeriod) {
  db().exec("insert into TreasurerPeriod(treasurerperiod, flag) values('200912', 1)");
  db().exec("insert into initflag(flag) values(2)");
  auto& f = form();
  EXPECT_FALSE(f.comSet.enabled());
  EXPECT_FALSE(f.comSave.enabled());
  // Fails if the click succeeds and save then becomes enabled.
  EXPECT_FALSE(drv.click(f.Picture2) && f.comSave.enabled());
}

// With both fields wrong only the year message appears; the month is checked once the year passes.
TEST_F(PeriodTest, YearIsCheckedBeforeMonth) {
  auto& f = form();
  drv.click(f.comSet);
  type(f, "1999", "13");
  desk.expectMsgBox("会计年份输入错误!!!", "提示", ui::vbCritical);
  drv.click(f.comSave);
  type(f, "2008", "13");
  desk.expectMsgBox("会计月份输入错误!!!", "提示", ui::vbCritical);
  drv.click(f.comSave);
  EXPECT_EQ(count("TreasurerPeriod"), 0);
  EXPECT_EQ(count("Log"), 0);
}

// Two existing rows are replaced by the single saved one.
TEST_F(PeriodTest, SaveReplacesTheRowAndSetsTheLabel) {
  db().exec("insert into TreasurerPeriod(treasurerperiod, flag) values('200912', 0)");
  db().exec("insert into TreasurerPeriod(treasurerperiod, flag) values('201005', 0)");
  auto& f = form();
  drv.click(f.comSet);
  // " 2008" and "3" become code 200803 with flag 1. CurPeriod gets the label with a two-digit
  // month.
  type(f, " 2008", "3");
  desk.expectMsgBox("会计初始期间设置完成！！！", "提示", ui::vbInformation);
  drv.click(f.comSave);
  EXPECT_EQ(periodstest::Dump(db(), "TreasurerPeriod"), "200803|1|\n");
  EXPECT_EQ(ctx.CurPeriod, "2008年03月");
  auto log = db().first("select * from Log");
  ASSERT_TRUE(log);
  EXPECT_EQ((*log)["OperModu"], "会计初始期间设置");
  EXPECT_EQ((*log)["OperContent"], "设置");
  // OldData holds the first existing row, 200912.
  EXPECT_EQ((*log)["OldData"], "treasurerperiod:200912|flag:0|");
  EXPECT_EQ((*log)["NewData"], "treasurerperiod:200803|flag:1|");
  EXPECT_EQ((*log)["xNote"], "Treasurerperiod");

  type(f, "2009", "12");  // the window stays open for another save
  desk.expectMsgBox("会计初始期间设置完成！！！", "提示", ui::vbInformation);
  drv.click(f.comSave);
  EXPECT_EQ(periodstest::Dump(db(), "TreasurerPeriod"), "200912|1|\n");
  EXPECT_EQ(ctx.CurPeriod, "2009年12月");
}

// The init-state row is written inside the period's transaction: when it
// cannot be written, the period stays as it was and the save says so.
TEST_F(PeriodTest, AFailingInitStateWriteLeavesThePeriodAsItWas) {
  db().exec("delete from initflag");
  // Inserts into initflag now fail with the given error. The period save needs that insert because
  // the table was just emptied.
  testsupport::RefuseWrites(db(), "insert", "initflag", "disk I/O error");
  // A dump of the table before the save, to compare after the refused save.
  const std::string before = periodstest::Dump(db(), "TreasurerPeriod");
  auto& f = form();
  drv.click(f.comSet);
  type(f, "2008", "3");
  desk.expectMsgBox("会计初始期间设置失败,数据未作任何改动！", "提示", ui::vbCritical);
  drv.click(f.comSave);
  EXPECT_EQ(periodstest::Dump(db(), "TreasurerPeriod"), before);
  EXPECT_EQ(db().scalar("select count(*) from Log where OperModu=?", {"会计初始期间设置"}), "0");
}

// Blanks are trimmed, then the four-digit year and two-digit month are placed around the year and
// month characters.
TEST(PeriodLabelTest, LabelFromCode) {
  EXPECT_EQ(periods::LabelFromCode("200801"), "2008年01月");
  EXPECT_EQ(periods::LabelFromCode(" 200912 "), "2009年12月");
}

// From the main window: set once, then its item is disabled.
class PeriodMenuTest : public apptest::StartTest {
 protected:
  PeriodMenuTest() {
    standInForAllWindows();
    periods::RegisterWindows(ctx.forms());
  }
};

TEST_F(PeriodMenuTest, InitialPeriodIsSetOnceDuringInitialisation) {
  // The database is seeded before start: initialisation flag 1 and one unset period row.
  withDb([](data::DbConn& db) {
    db.exec("insert into initflag(flag) values(1)");
    db.exec("insert into TreasurerPeriod(treasurerperiod, flag) values('200801', 0)");
  });
  ASSERT_TRUE(start());
  ASSERT_TRUE(item("mnuAccountPeriod").enabled());
  desk.onModal<frmTreasurerPeriod>("frmTreasurerPeriod", [&](frmTreasurerPeriod& f) {
    drv.click(f.comSet);
    drv.retype(f.txtYear, "2009");
    drv.retype(f.txtMonth, "12");
    desk.expectMsgBox("会计初始期间设置完成！！！", "提示", ui::vbInformation);
    drv.click(f.comSave);
    drv.click(f.comExit);
  });
  drv.clickMenu(item("mnuAccountPeriod"));
  EXPECT_EQ(ctx.CurPeriod, "2009年12月");
  // After the save the period menu item is disabled and the end-initialisation item is enabled.
  EXPECT_FALSE(item("mnuAccountPeriod").enabled());
  EXPECT_TRUE(item("mnuEndDataInit").enabled());
}

}  // namespace
