// The sales statistics: families and their staging, searches, rankings, day,
// month and year reports, totals and tax labels, drill-down, printing.
#include <gtest/gtest.h>

#include "stats/frmFrugList.h"
#include "stats/frmSellStats.h"
#include "stats_fixture.h"
#include "support/ledger_rows.h"

namespace {

using stats::frmFrugList;
using stats::frmSellStats;
using statstest::Line;
using statstest::Texts;

// Sales fixture: the shared ledger plus two goods categories for the category modes of the sales
// window.
class SellStatsTest : public statstest::StatsTest {
 protected:
  SellStatsTest() {
    addLedger();
    db().exec("insert into FrugType(typenumber, typename) values('02', '维生素')");
    db().exec("insert into FrugType(typenumber, typename) values('01', '抗生素')");
  }
  frmSellStats& open(const char* item) {
    // Every sales mode shares one frmSellStats window. Unloading it first makes each menu item
    // build a fresh instance in its own mode, instead of reusing one left open by an earlier case.
    ctx.forms().unload("frmSellStats");
    return openFromMenu<frmSellStats>(item);
  }
  frmSellStats& openRange(const char* item) {
    auto& f = open(item);
    setRange(f.dtpStart, f.dtpEnd, "2009-11-01", "2009-12-31");
    // Unlike the purchase fixture, this helper also runs the query.
    drv.click(f.Command1);
    return f;
  }
  void search(frmSellStats& f, const std::string& key) {
    // Customer modes show a text box. Every other mode searches through the combo, whose text is
    // set directly before Command1 queries it.
    if (f.txtCustomerScan.visible()) {
      drv.retype(f.txtCustomerScan, key);
    } else {
      f.comFrugScan.setText(key);
    }
    drv.click(f.Command1);
  }
};

TEST_F(SellStatsTest, SalesmanSummaryCountsEachDocumentOnceNetOfReturns) {
  auto& f = openRange("mnuSellManSellAcount");
  const auto& g = f.mshResult;
  EXPECT_EQ(f.caption(), "业务员销售汇总统计表");
  EXPECT_EQ(f.Label3.caption(), "业务员：");
  EXPECT_EQ(items(f.comFrugScan), (Texts{"全部", "张三", "王五", "赵六"}));
  ASSERT_EQ(g.rows(), 4);
  EXPECT_EQ(row(g, 0), (Texts{"序号", "业务员", "销售金额", "成本", "毛利", "毛利率(%)", "回款金额", "新增应收帐款"}));
  // 张三 sold XS001 32, XS002 38 (counted once despite two lines) and XS003 16, for 86. His cost is
  // 20 + (15 + 5) + 10 = 50, and the margin 36 / 86 gives 41.86. Collected is the negated balances
  // 20 + 38 + 0 = 58, and new receivable is 86 − 58 = 28.
  EXPECT_EQ(row(g, 1), (Texts{"1", "张三", "86.00", "50.00", "36.00", "41.86", "58.00", "28.00"}));
  // 王五 has only the return XT001: sales -10, cost -5, margin -5, and -5 / -10 gives 50. His
  // transfer DB001 is left out.
  EXPECT_EQ(row(g, 2), (Texts{"2", "王五", "-10.00", "-5.00", "-5.00", "50.00", "-10.00", ".00"}));
  // The rate comes from the column sums, 31 / 76 = 40.79, not from averaging row rates.
  EXPECT_EQ(row(g, 3), (Texts{"", "合计", "76.00", "45.00", "31.00", "40.79", "48.00", "28.00"}));
  EXPECT_EQ(f.Label5.caption(), "含税总金额：76.00");
  // 76 / 1.17 rounds to 64.96.
  EXPECT_EQ(f.Label4.caption(), "不含税总金额：64.96");
  expectRedHeadings(g);
  EXPECT_EQ(g.row(), 1);
  EXPECT_EQ(g.col(), 0);
  EXPECT_EQ(g.colWidth(7), 1315);
  // Four staged rows come from XS001, XS002, XS003 and XT001; neither DB001 nor ZP001 is staged.
  EXPECT_EQ(db().scalar("select count(*) from SellerStatsTmp"), "4");

  search(f, "王五");
  EXPECT_EQ(column(g, 1), (Texts{"业务员", "王五", "合计"}));
  search(f, "赵六");  // nobody of that name sold: nothing said
  EXPECT_EQ(g.rows(), 1);
  // 全部 drops the salesman filter.
  search(f, "全部");
  EXPECT_EQ(g.rows(), 4);
}

TEST_F(SellStatsTest, CustomerSummaryShowsTheLatestStatisticsPeriod) {
  // Two CustomerCount rows are added for one customer; the grid shows the one with the later Jd.
  for (const auto& [jd, note] : {std::pair<std::string, std::string>{"2009-01-01 --> 2009-06-30", "上半年"},
                                 {"2009-07-01 --> 2009-12-31", "下半年"}})
    db().exec("insert into CustomerCount(CustomerNumber, CustomerName, Jd, FjSm) values('1001', ?, ?, ?)",
              {std::string("城东诊所"), jd, note});
  auto& f = openRange("mnuCustomerSellAcount");
  const auto& g = f.mshResult;
  ASSERT_EQ(g.cols(), 10);
  EXPECT_EQ(row(g, 0)[8], "最近一次统计时段");
  EXPECT_EQ(row(g, 1), (Texts{"1", "城东诊所", "86.00", "50.00", "36.00", "41.86", "58.00", "28.00",
                              "2009-07-01 --> 2009-12-31", "下半年"}));
  // A customer without a CustomerCount row gets a single space in both extra cells.
  EXPECT_EQ(row(g, 2), (Texts{"2", "西城药房", "-10.00", "-5.00", "-5.00", "50.00", "-10.00", ".00", " ", " "}));
  EXPECT_EQ(g.colWidth(8), 2400);
}

TEST_F(SellStatsTest, CustomerAndGoodsSearchSteps) {
  struct Case {
    const char* item;
    const char* key;
    Texts firstColumn;  // empty: the help box
  };
  // A customer name and a goods name match only from their start, while pinyin matches anywhere.
  // So "生素", which the purchase goods search finds, brings help here. "x'cyf" finding xcyf shows
  // the quote is ignored.
  const Case cases[] = {
      {"mnuCustomerSellAcount", "1002", {"客户名称", "西城药房", "合计"}},
      {"mnuCustomerSellAcount", "zs", {"客户名称", "城东诊所", "合计"}},   // pinyin contains
      {"mnuCustomerSellAcount", "城东", {"客户名称", "城东诊所", "合计"}}, // name begins
      {"mnuCustomerSellAcount", "东诊", {}},                               // name only contains
      {"mnuCustomerSellAcount", "x'cyf", {"客户名称", "西城药房", "合计"}},
      {"mnuBreedSellAcount", "690002", {"商品编码", "1002", "合计"}},
      {"mnuBreedSellAcount", "1001", {"商品编码", "1001", "合计"}},
      {"mnuBreedSellAcount", "mx", {"商品编码", "1001", "合计"}},
      {"mnuBreedSellAcount", "维生", {"商品编码", "1002", "合计"}},
      {"mnuBreedSellAcount", "生素", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " " + c.key);
    // Each case reopens the window, because open() unloads it first, so no search carries over.
    auto& f = openRange(c.item);
    if (c.firstColumn.empty()) {
      const bool customer = std::string(c.item) == "mnuCustomerSellAcount";
      // Which help text and caption appear depends on the mode whose search failed.
      desk.expectMsgBox(customer ? ctx.CustomerScanHelp : ctx.FrugScanHelp,
                        customer ? "客户信息检索" : "商品信息检索", ui::vbInformation);
      search(f, c.key);
      EXPECT_EQ(f.mshResult.rows(), 1);
    } else {
      search(f, c.key);
      EXPECT_EQ(column(f.mshResult, 1), c.firstColumn);
    }
  }
}

TEST_F(SellStatsTest, CategoryAndGoodsSummaries) {
  auto& c = openRange("mnuClassSellAcount");
  EXPECT_EQ(items(c.comFrugScan), (Texts{"全部", "抗生素", "维生素"}));
  ASSERT_EQ(c.mshResult.cols(), 6);
  EXPECT_EQ(row(c.mshResult, 0), (Texts{"序号", "分类名称", "销售金额", "成本", "毛利", "毛利率(%)"}));
  // Category sums use line totals, not document pay: 抗生素 is 32 + 8 + 16 = 56 with cost 20 + 5 + 10
  // = 35, and 维生素 is 30 − 10 = 20 with cost 15 − 5 = 10.
  EXPECT_EQ(row(c.mshResult, 1), (Texts{"1", "抗生素", "56.00", "35.00", "21.00", "37.50"}));
  EXPECT_EQ(row(c.mshResult, 2), (Texts{"2", "维生素", "20.00", "10.00", "10.00", "50.00"}));
  EXPECT_EQ(row(c.mshResult, 3), (Texts{"", "合计", "76.00", "45.00", "31.00", "40.79"}));
  search(c, "维生素");
  EXPECT_EQ(column(c.mshResult, 1), (Texts{"分类名称", "维生素", "合计"}));

  auto& g = openRange("mnuBreedSellAcount");
  EXPECT_EQ(g.caption(), "单品销售汇总统计表");
  EXPECT_EQ(row(g.mshResult, 0), (Texts{"序号", "商品编码", "商品名称", "规格含量", "生产厂家", "单位", "销售数量",
                                        "销售额", "成本", "毛利", "毛利率(%)"}));
  // 1001 sold 4 + 1 + 2 = 7. 1002 sold 3 and took 1 back, leaving 2.
  EXPECT_EQ(row(g.mshResult, 1), (Texts{"1", "1001", "阿莫西林", "0.25g", "厂甲", "盒", "7", "56", "35.00", "21.00",
                                        "37.50"}));
  EXPECT_EQ(row(g.mshResult, 2), (Texts{"2", "1002", "维生素C", "0.25g", "厂甲", "盒", "2", "20", "10.00", "10.00",
                                        "50.00"}));
  // The quantity total is formatted as 9.00, though the rows show plain integers.
  EXPECT_EQ(row(g.mshResult, 3), (Texts{"", "合计", "", "", "", "", "9.00", "76.00", "45.00", "31.00", "40.79"}));
  EXPECT_EQ(g.Label5.caption(), "含税总金额：76.00");
  // Label6 is hidden in summary modes and shown in rankings.
  EXPECT_FALSE(g.Label6.visible());
}

TEST_F(SellStatsTest, RankingsOrderByAmountOrQuantity) {
  // A 200 sale by 王五 to a new customer puts both at the top of their rankings.
  add({.list = "XS010", .date = "2009-12-10", .frug = "1002", .name = "维生素C", .barcode = "690002",
       .pyjm = "wssc", .type = "维生素", .partnerNo = "1009", .partner = "阿里诊所", .partnerPy = "alzs",
       .man = "王五", .qty = "-20", .price = "10", .total = "-200", .pay = "-200", .balance = "0", .costing = "100"});
  auto& c = openRange("mnuCustomerSellSort");
  // Sorted by sales: 阿里诊所 200, 城东诊所 86, 西城药房 -10.
  EXPECT_EQ(column(c.mshResult, 1), (Texts{"客户名称", "阿里诊所", "城东诊所", "西城药房", "合计"}));
  EXPECT_EQ(row(c.mshResult, 4)[6], "48.00");  // settled and new receivable are totalled too
  // 48 is collected 0 + 58 − 10, and 228 is new receivable 200 + 28 + 0.
  EXPECT_EQ(row(c.mshResult, 4)[7], "228.00");
  auto& m = openRange("mnuSellManSellSort");
  // 王五 has 200 − 10 = 190, which outranks 张三's 86.
  EXPECT_EQ(column(m.mshResult, 1), (Texts{"业务员", "王五", "张三", "合计"}));
  auto& g = openRange("mnuBreedSellSort");
  EXPECT_EQ(g.caption(), "单品销售排行榜");
  EXPECT_TRUE(g.Label6.visible());
  // The rank column is blank on the totals row.
  EXPECT_EQ(column(g.mshResult, 0), (Texts{"名次", "1", "2", ""}));
  // 1002 now leads by both amount (220 against 56) and quantity (22 against 7).
  EXPECT_EQ(column(g.mshResult, 1), (Texts{"商品编码", "1002", "1001", "合计"}));
}

TEST_F(SellStatsTest, GoodsRankingDrillsDownToItsCustomers) {
  // Without XS010 here, 1001 (16 sold, 128) leads 1002 (2 sold, 20).
  add({.list = "XS011", .date = "2009-12-10", .partnerNo = "1002", .partner = "西城药房", .partnerPy = "xcyf",
       .man = "王五", .qty = "-9", .price = "8", .total = "-72", .pay = "-72", .balance = "0", .costing = "45"});
  auto& f = openRange("mnuBreedSellSort");
  ASSERT_EQ(f.mshResult.textMatrix(1, 1), "1001");
  // The handler must be registered before the double-click that shows the modal list. It runs
  // while the list is open and must close it.
  desk.onModal<frmFrugList>("frmFrugList", [&](frmFrugList& l) {
    EXPECT_EQ(l.caption(), "单品销售客户排行榜");
    EXPECT_EQ(row(l.mshResult, 0), (Texts{"名次", "商品编号", "商品名称", "客户名称", "规格含量", "生产厂家", "单位",
                                          "销售数量", "销售额"}));
    // 1001's customers are ranked by amount: 西城药房 72 over 城东诊所 56.
    EXPECT_EQ(row(l.mshResult, 1), (Texts{"1", "1001", "阿莫西林", "西城药房", "0.25g", "厂甲", "盒", "9", "72.00"}));
    EXPECT_EQ(row(l.mshResult, 2), (Texts{"2", "1001", "阿莫西林", "城东诊所", "0.25g", "厂甲", "盒", "7", "56.00"}));
    EXPECT_EQ(l.Label5.caption(), "总数量：16");
    EXPECT_EQ(l.Label4.caption(), "总金额：128.00");
    drv.clickButton(l.Toolbar1, "Print");
    EXPECT_EQ(ctx.GridPrintSource, 43);
    EXPECT_EQ(ctx.GridPrintTime, "");
    drv.clickButton(l.Toolbar1, "Exit");
  });
  drv.dblClickCell(f.mshResult, 1, 1);
  // These fields carry the row's goods number and the range to the list window.
  EXPECT_EQ(f.pFrugNumber, "1001");
  EXPECT_EQ(f.pBeg, "2009-11-01");
  EXPECT_EQ(f.pEnd, "2009-12-31");

  // The totals row opens an empty ranking.
  desk.onModal<frmFrugList>("frmFrugList", [&](frmFrugList& l) {
    EXPECT_EQ(l.mshResult.rows(), 1);
    EXPECT_EQ(l.Label5.caption(), "总数量：");
    EXPECT_EQ(l.Label4.caption(), "总金额：");
    drv.clickButton(l.Toolbar1, "Exit");
  });
  // The totals row passes "合计" as a goods number, which matches nothing.
  drv.dblClickCell(f.mshResult, 3, 1);
  EXPECT_EQ(f.pFrugNumber, "合计");
}

TEST_F(SellStatsTest, CustomerDrillDownKeepsTheRowValues) {
  auto& f = openRange("mnuCustomerSellAcount");
  // The customer window is closed at once; only the fields set before it opened are checked.
  desk.onModal("frmCustomerTj", [&](ui::Form& w) { w.unload(); });
  drv.dblClickCell(f.mshResult, 1, 2);
  EXPECT_EQ(f.pCustomer, "城东诊所");
  // pCash takes the row's sales amount as formatted text.
  EXPECT_EQ(f.pCash, "86.00");
  // This period joins its dates with " --> ", unlike the printed "--->".
  EXPECT_EQ(f.pTjJd, "2009-11-01 --> 2009-12-31");
}

TEST_F(SellStatsTest, DayReportFollowsTheReportDate) {
  auto& f = open("mnuOperManSellDayReport");
  EXPECT_EQ(f.caption(), "业务员销售日报");
  EXPECT_EQ(f.Label1.caption(), "报表日期:");
  EXPECT_FALSE(f.dtpEnd.visible());
  EXPECT_FALSE(f.Command1.visible());
  // The default date is the day of XS002 and XT001: 张三 38 and 王五 -10.
  EXPECT_EQ(column(f.mshResult, 2), (Texts{"销售金额", "38.00", "-10.00", "28.00"}));
  // In day mode, picking the date runs the query with no button.
  drv.pickDate(f.dtpStart, "2009-12-16");
  EXPECT_EQ(column(f.mshResult, 1), (Texts{"业务员", "张三", "合计"}));
  // 2009-12-16 holds only XS003 (16).
  EXPECT_EQ(f.mshResult.textMatrix(1, 2), "16.00");
  drv.clickButton(f.Toolbar1, "Print");
  EXPECT_EQ(ctx.GridPrintSource, 19);
  EXPECT_EQ(ctx.PrintTitle, "业务员销售日报");
  EXPECT_EQ(ctx.GridPrintTime, "2009-12-16");
}

TEST_F(SellStatsTest, MonthReportListsPeriodsNewestFirstAndCurrentPeriodFirst) {
  auto& f = open("mnuOperManSellMonthReport");
  EXPECT_TRUE(f.comYearMonth.visible());
  EXPECT_EQ(items(f.comYearMonth), (Texts{"2009年12月", "2009年11月"}));
  // Periods come from the documents, newest first, and the first is read on opening: in 2009年12月,
  // 张三 has 38 + 16 = 54.
  EXPECT_EQ(column(f.mshResult, 2), (Texts{"销售金额", "54.00", "-10.00", "44.00"}));
  drv.choose(f.comYearMonth, "2009年11月");
  // 2009年11月 holds only XS001 (32).
  EXPECT_EQ(column(f.mshResult, 2), (Texts{"销售金额", "32.00", "32.00"}));
  drv.clickButton(f.Toolbar1, "Print");
  EXPECT_EQ(ctx.GridPrintTime, "2009年11月");

  // A current period with no documents is still listed first and chosen, which leaves the grid
  // empty.
  ctx.CurPeriod = "2010年01月";
  auto& g = open("mnuClassSellMonthReport");
  EXPECT_EQ(items(g.comYearMonth), (Texts{"2010年01月", "2009年12月", "2009年11月"}));
  EXPECT_EQ(g.mshResult.rows(), 1);
}

TEST_F(SellStatsTest, YearReportListsTheYearsOfTheDocumentDates) {
  // This row has a period but no OperDate.
  testsupport::LedgerRow("XS999", "2009年12月").write(db());
  auto& f = open("mnuCustomerSellYearReport");
  // The year list comes from document dates, so the undated row adds an empty year.
  EXPECT_EQ(items(f.comYearMonth), (Texts{"2009", ""}));
  // The undated row still appears in 2009's grid as a customer with an empty name, so a year's
  // rows are not chosen by date alone.
  EXPECT_EQ(column(f.mshResult, 1), (Texts{"客户名称", "", "城东诊所", "西城药房", "合计"}));
  drv.choose(f.comYearMonth, "");
  EXPECT_EQ(f.mshResult.rows(), 1);
}

TEST_F(SellStatsTest, SalesmanYearReportCountsEachDocumentOnceWithinItsYear) {
  // XS004 sits in a 2010 period: sales 8, cost 5, margin 3, and 3 / 8 gives 37.50. Its balance -8
  // counts as 8 collected, leaving no new receivable.
  add({.list = "XS004", .date = "2010-01-05", .period = "2010年01月", .partnerNo = "1001", .partner = "城东诊所",
       .man = "张三", .qty = "-1", .price = "8", .total = "-8", .pay = "-8", .balance = "-8", .costing = "5"});
  auto& f = open("mnuOperManSellYearReport");
  const auto& g = f.mshResult;
  // The newest year is listed first and read on opening.
  EXPECT_EQ(items(f.comYearMonth), (Texts{"2010", "2009"}));
  ASSERT_EQ(g.rows(), 3);
  EXPECT_EQ(row(g, 1), (Texts{"1", "张三", "8.00", "5.00", "3.00", "37.50", "8.00", ".00"}));
  drv.choose(f.comYearMonth, "2009");
  ASSERT_EQ(g.rows(), 4);
  // 2009 gives the range summary's figures, since XS004 stays out.
  EXPECT_EQ(row(g, 1), (Texts{"1", "张三", "86.00", "50.00", "36.00", "41.86", "58.00", "28.00"}));
  EXPECT_EQ(row(g, 2), (Texts{"2", "王五", "-10.00", "-5.00", "-5.00", "50.00", "-10.00", ".00"}));
  EXPECT_EQ(db().scalar("select count(*) from SellerStatsTmp"), "0");  // read unstaged
}

// A salesman's year as staging every sales-side document's lines gave it:
// a document of two salesmen or two periods of the year, costs to many
// decimals, a number in lower case, a line without cost, a year's period
// in another year's documents.
TEST_F(SellStatsTest, SalesmanYearIsThatOfTheStagedDocuments) {
  const auto sale = [&](const char* list, const char* period, const char* man, const char* pay, const char* costing) {
    // Each call adds one line dated 2009-12-20 with the given period, salesman, pay and cost, and
    // a balance of -1.005.
    add({.list = list, .date = "2009-12-20", .period = period, .man = man, .qty = "-1", .total = pay, .pay = pay,
         .balance = "-1.005", .costing = costing});
  };
  // XS010 is split across two salesmen and two periods of 2009.
  sale("XS010", "2009年12月", "张三", "-10.005", "3.3333333333");
  sale("XS010", "2009年12月", "王五", "-10.005", "2.0049999999");
  sale("XS010", "2009年11月", "王五", "-10.005", "1.1111111111");
  sale("xs011", "2009年10月", "赵六", "-0.015", "0.0050000001");
  sale("XS012", "2009年10月", "赵六", "-7", "");
  sale("XS013", "2010年01月", "赵六", "-99", "1");
  auto& f = open("mnuOperManSellYearReport");
  drv.choose(f.comYearMonth, "2009");
  // The expected rows come from a staging statement run here, not from literal numbers. It stages
  // one row per salesman, document, pay and balance in 2009 periods, with cost summed over the
  // lines.
  const data::Rows before = stagedSummary(
      "insert into SellerStatsTmp(storeupman, paymoney, costing, balancemoney) select StoreUpMan, "
      "0 - val(PayMoney), sum(val(Costing)), 0 - val(BalanceMoney) from instore where ListNumber like 'X%' and "
      "substr(TreasurerPeriod, 1, 4) = '2009' group by StoreUpMan, ListNumber, PayMoney, BalanceMoney",
      "storeupman");
  // The three rows are 张三, 王五 and 赵六; XS013's 2010 period keeps it out.
  ASSERT_EQ(before.size(), 3u);
  testsupport::ExpectGridShows(f.mshResult, before, 1, 1);
}

// The month and year reports pick their first period or year as they open
// and read it once, as a later choice does.
TEST_F(SellStatsTest, MonthAndYearReportsReadTheirFirstChoiceOnceWhenOpened) {
  struct Case {
    const char* item;
    const char* read;  // what each reading of the report runs once
  };
  for (const Case& c : {Case{"mnuOperManSellMonthReport", "insert into SellerStatsTmp"},
                        Case{"mnuOperManSellYearReport", "from DocumentTotals"}}) {
    SCOPED_TRACE(c.item);
    int reads = 0;
    // Counts every statement that contains the marker text.
    db().setBeforeRun([&](std::string_view sql) { reads += sql.find(c.read) != std::string_view::npos; });
    auto& f = open(c.item);
    // The opening count is kept; then a single explicit choice of the same first entry is counted
    // from zero.
    const int opening = reads;
    reads = 0;
    drv.choose(f.comYearMonth, f.comYearMonth.list(0));
    // The hook is cleared before the iteration ends, because it holds `reads` and `c` by
    // reference.
    db().setBeforeRun(nullptr);
    EXPECT_GT(reads, 0);
    // Opening reads the first choice as often as a later choice does, and at least once.
    EXPECT_EQ(opening, reads);
  }
}

TEST_F(SellStatsTest, RangeIncludesBothEndsAndAStartAfterTheEndSelectsNothing) {
  auto& f = open("mnuSellManSellAcount");
  EXPECT_EQ(column(f.mshResult, 2), (Texts{"销售金额", "38.00", "-10.00", "28.00"}));  // today
  setRange(f.dtpStart, f.dtpEnd, "2009-12-15", "2009-12-16");
  drv.click(f.Command1);
  // Both ends are included: 张三 has 38 on 12-15 plus 16 on 12-16, giving 54.
  EXPECT_EQ(f.mshResult.textMatrix(1, 2), "54.00");
  setRange(f.dtpStart, f.dtpEnd, "2009-12-17", "2009-12-16");
  // Picture2 runs the query just as Command1 does.
  drv.click(f.Picture2);
  EXPECT_EQ(f.mshResult.rows(), 1);
  drv.clickButton(f.Toolbar1, "Print");
  // The printed period keeps the dates as entered, even when they are inverted.
  EXPECT_EQ(ctx.GridPrintTime, "2009-12-17--->2009-12-16");
  // Called directly with these arguments, the refresh leaves the staging table empty.
  f.mshRefresh(2, "");
  EXPECT_EQ(db().scalar("select count(*) from SellerStatsTmp"), "0");
}

}  // namespace
