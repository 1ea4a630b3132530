// Sales and purchase totals per accounting period and per day: staging in the
// scratch table, the rows newest first, the totals row, payments, printing.
#include <gtest/gtest.h>

#include "stats/frmFrugPurchaseStats.h"
#include "stats/frmSell.h"
#include "stats_fixture.h"

namespace {

using stats::frmFrugPurchaseStats;
using stats::frmSell;
using statstest::Line;
using statstest::Texts;

class PeriodTotalsTest : public statstest::StatsTest {
 protected:
  frmSell& openSell() { return openFromMenu<frmSell>("mnuFrugSellStats"); }
  frmFrugPurchaseStats& openPurchase() { return openFromMenu<frmFrugPurchaseStats>("mnuFrugProcureStats"); }
};

TEST_F(PeriodTotalsTest, SalesPerPeriodCountEachDocumentOnceNewestPeriodFirst) {
  addLedger();
  // A stale row in the scratch table; the check at the end shows that opening the window clears
  // it.
  db().exec("insert into SellerStatsTmp(storeupman, paymoney) values('old', 99)");
  auto& f = openSell();
  const auto& g = f.mshResult;
  EXPECT_EQ(f.caption(), "商品销售统计汇总 ");
  ASSERT_EQ(g.rows(), 4);
  ASSERT_EQ(g.cols(), 8);
  EXPECT_EQ(row(g, 0), (Texts{"序号", "会计期间", "销售金额", "成本合计", "毛利", "毛利率(%)", "回款金额", "新增应收帐款"}));
  // 12月: XS002 38 (cost 15 + 5), XT001 -10 (cost -5), XS003 16 (cost 10, nothing received).
  EXPECT_EQ(row(g, 1), (Texts{"1", "2009年12月", "44.00", "25.00", "19.00", "43.18", "28.00", "16.00"}));
  EXPECT_EQ(row(g, 2), (Texts{"2", "2009年11月", "32.00", "20.00", "12.00", "37.50", "20.00", "12.00"}));
  // The totals row sums each column and recomputes the rate: 31 / 76 = 40.79.
  EXPECT_EQ(row(g, 3), (Texts{"", "合计", "76.00", "45.00", "31.00", "40.79", "48.00", "28.00"}));
  expectRedHeadings(g);
  EXPECT_EQ(g.row(), 1);
  EXPECT_EQ(g.col(), 0);
  const int widths[] = {600, 2000, 1400, 1500, 1600, 1100, 1200, 1415};
  for (int c = 0; c < 8; ++c) EXPECT_EQ(g.colWidth(c), widths[c]) << c;
  // The documents' totals are read unstaged; the rows of before are gone.
  EXPECT_EQ(db().scalar("select count(*) from SellerStatsTmp"), "0");
}

// The figures per period as staging every sales-side document's lines gave
// them: documents of several lines, costs to many decimals, a document of
// two salesmen or two invoice choices, a number in lower case, a line
// without cost, a period without label.
TEST_F(PeriodTotalsTest, SalesPerPeriodAreThoseOfTheStagedDocuments) {
  addLedger();
  // Each sales line gets a negative quantity and the given payment, balance and cost. Calls with
  // the same number share period and date.
  const auto sale = [&](const char* list, const char* period, const char* man, const char* pay, const char* balance,
                        const char* costing) {
    add({.list = list, .date = "2009-12-20", .period = period, .man = man, .qty = "-1", .total = pay, .pay = pay,
         .balance = balance, .costing = costing});
  };
  sale("XS010", "2009年12月", "张三", "-10.005", "-3.3", "3.3333333333");
  sale("XS010", "2009年12月", "张三", "-10.005", "-3.3", "1.1111111111");
  sale("XS010", "2009年12月", "王五", "-10.005", "-3.3", "2.0049999999");
  sale("xs011", "2009年10月", "张三", "-0.015", "0", "0.0050000001");
  sale("XS012", "2009年10月", "张三", "-7", "-7", "");
  sale("XT010", "", "王五", "2.5", "2.5", "-1.25");
  // Changes the invoice choice of one XS010 line, so that document holds two.
  db().exec("update instore set MakeBill = '不开票' where id = (select max(id) from instore where ListNumber = 'XS010')");
  auto& f = openSell();
  // The expected figures come from staging these lines through the given insert, which groups them
  // per document by period, number, payment and balance and negates payment and balance. The
  // summary is then read newest period first. The four periods include the unlabelled one.
  const data::Rows before = stagedSummary(
      "insert into SellerStatsTmp(storeupman, paymoney, costing, balancemoney) select TreasurerPeriod, "
      "0 - val(PayMoney), sum(val(Costing)), 0 - val(BalanceMoney) from instore where ListNumber like 'X%' "
      "group by TreasurerPeriod, ListNumber, PayMoney, BalanceMoney",
      "storeupman desc");
  ASSERT_EQ(before.size(), 4u);
  testsupport::ExpectGridShows(f.mshResult, before, 1, 1);
}

TEST_F(PeriodTotalsTest, SalesPerDayTakeTheRangeWithBothEnds) {
  addLedger();
  auto& f = openSell();
  setRange(f.dtpStart, f.dtpEnd, "2009-12-15", "2009-12-16");
  drv.click(f.Command2);
  const auto& g = f.mshResult;
  ASSERT_EQ(g.rows(), 4);
  EXPECT_EQ(g.textMatrix(0, 1), "操作日期");
  // Per day, rows use the operation date. The later day received nothing, shown as .00. The
  // earlier day nets 38 - 10 = 28, with cost 20 - 5 = 15.
  EXPECT_EQ(row(g, 1), (Texts{"1", "2009-12-16", "16.00", "10.00", "6.00", "37.50", ".00", "16.00"}));
  EXPECT_EQ(row(g, 2), (Texts{"2", "2009-12-15", "28.00", "15.00", "13.00", "46.43", "28.00", ".00"}));
  EXPECT_EQ(row(g, 3), (Texts{"", "合计", "44.00", "25.00", "19.00", "43.18", "28.00", "16.00"}));

  // A start after the end leaves only the heading.
  setRange(f.dtpStart, f.dtpEnd, "2009-12-17", "2009-12-16");
  drv.click(f.Command2);
  EXPECT_EQ(g.rows(), 1);

  // The per-period summary ignores the dates.
  drv.click(f.Picture2);
  EXPECT_EQ(column(g, 1), (Texts{"会计期间", "2009年12月", "2009年11月", "合计"}));
}

TEST_F(PeriodTotalsTest, SalesThatCancelShowZeroRateAndTotalRateZero) {
  add({.list = "XS200", .date = "2009-12-15", .qty = "-1", .total = "-10", .pay = "-10", .balance = "-10",
       .costing = "6"});
  add({.list = "XT200", .date = "2009-12-15", .qty = "1", .total = "10", .pay = "10", .balance = "10",
       .costing = "-6"});
  auto& f = openSell();
  // Sales and returns cancel: the period row's rate reads .00, while the totals row's rate reads
  // 0.
  EXPECT_EQ(row(f.mshResult, 1), (Texts{"1", "2009年12月", ".00", ".00", ".00", ".00", ".00", ".00"}));
  EXPECT_EQ(row(f.mshResult, 2), (Texts{"", "合计", ".00", ".00", ".00", "0", ".00", ".00"}));
}

TEST_F(PeriodTotalsTest, EmptyLedgerLeavesBothGridsEmpty) {
  EXPECT_EQ(openSell().mshResult.rows(), 1);
  EXPECT_EQ(openPurchase().mshResult.rows(), 1);
}

TEST_F(PeriodTotalsTest, PurchasesPerPeriodWithPaymentsAndWriteOffs) {
  addLedger();
  // An October purchase adds a third period.
  add({.list = "RK000", .date = "2009-10-08", .period = "2009年10月", .qty = "4", .total = "40", .pay = "40",
       .balance = "0"});
  auto& f = openPurchase();
  const auto& g = f.mshResult;
  EXPECT_EQ(f.caption(), "商品采购统计汇总");
  ASSERT_EQ(g.rows(), 5);
  ASSERT_EQ(g.cols(), 5);
  EXPECT_EQ(row(g, 0), (Texts{"序号", "会计期间", "采购金额合计", "付款金额合计", "新增应付帐款合计"}));
  // 12月: RK002 100 and the return -10; paid 100 on RK002 and a write-off of 20; the sale's 38 is no payment.
  EXPECT_EQ(row(g, 1), (Texts{"1", "2009年12月", "90.00", "120.00", "-30.00"}));
  EXPECT_EQ(row(g, 2), (Texts{"2", "2009年11月", "80.00", "30.00", "50.00"}));
  // Here a zero payment reads 0.00, while a zero in the per-day grid reads .00.
  EXPECT_EQ(row(g, 3), (Texts{"3", "2009年10月", "40.00", "0.00", "40.00"}));
  EXPECT_EQ(row(g, 4), (Texts{"", "合计", "210.00", "150.00", "60.00"}));
  expectRedHeadings(g);
  EXPECT_EQ(g.row(), 1);
  EXPECT_EQ(g.col(), 0);
  const int widths[] = {800, 2100, 2000, 2000, 2000};
  for (int c = 0; c < 5; ++c) EXPECT_EQ(g.colWidth(c), widths[c]) << c;
}

TEST_F(PeriodTotalsTest, PurchasesPerDayCountPaymentsOnTheirOwnDate) {
  addLedger();
  auto& f = openPurchase();
  setRange(f.dtpStart, f.dtpEnd, "2009-12-14", "2009-12-15");
  drv.click(f.Command1);
  const auto& g = f.mshResult;
  EXPECT_EQ(row(g, 0)[1], "操作日期");
  // Payments count on their own date: the later day holds the return of -10 and the write-off of
  // 20.
  EXPECT_EQ(row(g, 1), (Texts{"1", "2009-12-15", "-10.00", "20.00", "-30.00"}));
  EXPECT_EQ(row(g, 2), (Texts{"2", "2009-12-14", "100.00", "100.00", ".00"}));
  EXPECT_EQ(row(g, 3), (Texts{"", "合计", "90.00", "120.00", "-30.00"}));

  setRange(f.dtpStart, f.dtpEnd, "2009-12-16", "2009-12-15");
  drv.click(f.Command1);
  EXPECT_EQ(g.rows(), 1);
}

TEST_F(PeriodTotalsTest, PrintoutsCarryNoStatisticsPeriod) {
  addLedger();
  auto& s = openSell();
  setRange(s.dtpStart, s.dtpEnd, "2009-12-15", "2009-12-16");
  drv.click(s.Command2);
  drv.clickButton(s.Toolbar1, "Print");
  ASSERT_EQ(out.previewed.size(), 1u);
  // A per-day range is set, yet the printout gets no time text. The sales caption keeps its
  // trailing blank as the title.
  EXPECT_EQ(ctx.GridPrintSource, 26);
  EXPECT_EQ(ctx.PrintTitle, "商品销售统计汇总 ");
  EXPECT_EQ(ctx.GridPrintTime, "");
  drv.clickButton(s.Toolbar1, "Exit");
  EXPECT_FALSE(s.loaded());

  auto& p = openPurchase();
  drv.clickButton(p.Toolbar1, "Print");
  ASSERT_EQ(out.previewed.size(), 2u);
  // The purchase printout uses source 14 and also carries no time text.
  EXPECT_EQ(ctx.GridPrintSource, 14);
  EXPECT_EQ(ctx.PrintTitle, "商品采购统计汇总");
  EXPECT_EQ(ctx.GridPrintTime, "");
  drv.clickButton(p.Toolbar1, "Exit");
  EXPECT_FALSE(p.loaded());
}

}  // namespace
