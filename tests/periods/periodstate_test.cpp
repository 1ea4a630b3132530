// The period status window: the periods offered and the six counts.
#include "periods/frmTreasurerPeriodState.h"

#include <gtest/gtest.h>

#include "periods_fixture.h"

namespace {

using periods::frmTreasurerPeriodState;

// Fixture for the period status window; its helpers read the window's controls and seed ledger and
// settlement rows, so each test states only its rows and the counts it expects.
class PeriodStateTest : public periodstest::PeriodsTest {
 protected:
  frmTreasurerPeriodState& form() { return open<frmTreasurerPeriodState>("frmTreasurerPeriodState"); }
  // Returns the six count captions in the order the expected vectors use: Label4, Label6, Label8,
  // then Label5, Label7, Label9, not in label-number order.
  static std::vector<std::string> counts(frmTreasurerPeriodState& f) {
    return {f.Label4.caption(), f.Label6.caption(), f.Label8.caption(),
            f.Label5.caption(), f.Label7.caption(), f.Label9.caption()};
  }
  // Copies the combo's entries in list order, so a test checks both which periods are offered and
  // their order.
  static std::vector<std::string> entries(frmTreasurerPeriodState& f) {
    std::vector<std::string> v;
    for (int i = 0; i < f.Combo1.listCount(); ++i) v.push_back(f.Combo1.list(i));
    return v;
  }
  // Seeds a ledger row with only a document number and a period; the other columns are left to the
  // fixture.
  void ledger(const char* number, const char* period) {
    addLedger({{"ListNumber", number}, {"TreasurerPeriod", period}});
  }
  // Adds a settlement row to pay; the October row in the count test shows that settlements alone
  // do not put a period in the list.
  void pay(const char* number, const char* period) {
    periodstest::AddRow(db(), "pay", {{"listnumber", number}, {"TreasurerPeriod", period}});
  }
};

// With no rows the list is empty and every count reads "0"; the two captions show the fixture's
// current period and system date.
TEST_F(PeriodStateTest, EmptyLedgerOffersNothingAndCountsZero) {
  auto& f = form();
  EXPECT_EQ(f.Combo1.listCount(), 0);
  EXPECT_EQ(counts(f), std::vector<std::string>(6, "0"));
  EXPECT_EQ(f.Label2.caption(), "当前会计期间：2009年12月");
  EXPECT_EQ(f.Label3.caption(), "当前系统期间：2009-12-15");
  EXPECT_EQ(f.caption(), "会计期间状态");
}

TEST_F(PeriodStateTest, CountsRowsOfTheChosenPeriod) {
  const char* nov = "2009年11月";
  // The RK number is added twice on purpose, because the window counts rows, not distinct
  // documents.
  for (auto* n : {"RK200911010001", "RK200911010001", "RT200911020001"}) ledger(n, nov);
  for (int i = 0; i < 3; ++i) ledger("XS200911030001", nov);  // a sale of three lines
  ledger("YS200911040001", nov);
  for (auto* n : {"QC200911010001", "DB200911050001", "ZP200911060001"}) ledger(n, nov);  // in no count
  for (auto* n : {"FK200911070001", "RK200911010001", "SK200911080001", "XS200911030001", "XT200911090001"})
    pay(n, nov);
  db().exec("insert into PriceAdjust(TreasurerPeriod) values(?)", {nov});
  pay("SK200910010001", "2009年10月");  // settlements only: not offered

  auto& f = form();
  // The current period comes first when the ledger holds none of its rows.
  EXPECT_EQ(entries(f), (std::vector<std::string>{"2009年12月", "2009年11月"}));
  // The current period is preselected, and December has no rows, so all counts read 0 until
  // November is chosen.
  EXPECT_EQ(f.Combo1.text(), "2009年12月");
  EXPECT_EQ(counts(f), std::vector<std::string>(6, "0"));
  // Choosing an entry recomputes all six counts for that period.
  drv.choose(f.Combo1, "2009年11月");
  EXPECT_EQ(counts(f), (std::vector<std::string>{"3", "3", "1", "2", "3", "1"}));
}

// After a carry-over the current period is January; the list runs newest first, and January's only
// row is a QC opening, which no count includes.
TEST_F(PeriodStateTest, NewestPeriodIsListedFirstAfterACarryOver) {
  ledger("RK200912010001", "2009年12月");
  ledger("QC20091231", "2010年01月");
  ledger("RK200911010001", "2009年11月");
  ctx.CurPeriod = "2010年01月";
  auto& f = form();
  EXPECT_EQ(entries(f), (std::vector<std::string>{"2010年01月", "2009年12月", "2009年11月"}));
  EXPECT_EQ(counts(f)[0], "0");
  // Clicking Picture3 closes the window, so it is no longer loaded.
  drv.click(f.Picture3);
  EXPECT_FALSE(f.loaded());
}

}  // namespace

namespace {

// With PriceAdjust dropped the window still opens and counts the rest: the single December RK row
// gives 1 in the first count.
TEST_F(PeriodStateTest, DatabaseWithoutPriceAdjustmentsCountsNone) {
  db().exec("drop table PriceAdjust");
  ledger("RK200912010001", "2009年12月");
  auto& f = form();
  EXPECT_EQ(counts(f), (std::vector<std::string>{"1", "0", "0", "0", "0", "0"}));
}

}  // namespace
