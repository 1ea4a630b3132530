// The document-line detail lists: the six kinds the menus choose, the default
// list and the searches between two dates, the totals row and tax labels,
// printing.
#include <gtest/gtest.h>

#include "stats/frmSingleFrugStockUp.h"
#include "stats_fixture.h"

namespace {

using stats::frmSingleFrugStockUp;
using statstest::Line;
using statstest::Texts;

class DetailListTest : public statstest::StatsTest {
 protected:
  frmSingleFrugStockUp& open(const char* item) { return openFromMenu<frmSingleFrugStockUp>(item); }

  void wholeRange(frmSingleFrugStockUp& f) { setRange(f.dtpStart, f.dtpEnd, "2009-11-01", "2009-12-31"); }

  // "date|partner|goods|quantity" of each data row (the totals row left out).
  static Texts lines(const ui::FlexGrid& g) {
    Texts out;
    for (int r = 1; r + 1 < g.rows(); ++r)
      out.push_back(g.textMatrix(r, 1) + "|" + g.textMatrix(r, 2) + "|" + g.textMatrix(r, 5) + "|" +
                    g.textMatrix(r, 12));
    return out;
  }

  void search(frmSingleFrugStockUp& f, const std::string& key) {
    drv.retype(f.txtFrugScan, key);
    drv.click(f.Command1);
  }
};

TEST_F(DetailListTest, PurchaseListShowsTodaysLinesThenTheRangeNewestFirstWithTotals) {
  addLedger();
  auto& f = open("mnuBreedList");
  const auto& g = f.mshResult;
  // The window opens with today as both dates and lists today's lines at once.
  EXPECT_EQ(f.dtpStart.value(), "2009-12-15");
  EXPECT_EQ(f.dtpEnd.value(), "2009-12-15");
  EXPECT_EQ(lines(g), (Texts{"2009-12-15|华北医药|阿莫西林|-2"}));

  wholeRange(f);
  drv.click(f.Command1);
  // Six rows: the heading, four lines newest first, and the totals row.
  ASSERT_EQ(g.rows(), 6);
  ASSERT_EQ(g.cols(), 15);
  EXPECT_EQ(row(g, 0), (Texts{"序号", "日期", "供应商名称", "采购员", "商品编号", "商品名称", "规格含量", "生产厂家",
                              "单位", "生产批号", "有效期至", "仓库", "入库数量", "单价", "金额"}));
  EXPECT_EQ(lines(g), (Texts{"2009-12-15|华北医药|阿莫西林|-2", "2009-12-14|南方药业|维生素C|20",
                             "2009-11-20|华北医药|维生素C|6", "2009-11-20|华北医药|阿莫西林|10"}));
  EXPECT_EQ(column(g, 0), (Texts{"序号", "1", "2", "3", "4", ""}));
  EXPECT_EQ(row(g, 1), (Texts{"1", "2009-12-15", "华北医药", "李四", "1001", "阿莫西林", "0.25g", "厂甲", "盒", "B1",
                              "2011-01-01", "主库", "-2", "5", "-10"}));
  // The totals row has no number. Its quantity is -2 + 20 + 6 + 10 = 34, and its amount is the sum
  // of column 14.
  EXPECT_EQ(row(g, 5), (Texts{"", "合计", "", "", "", "", "", "", "", "", "", "", "34.00", "", "170.00"}));
  EXPECT_TRUE(f.Label5.visible());
  EXPECT_EQ(f.Label5.caption(), "含税总金额：170.00");
  // The untaxed label is the taxed total divided by 1.17: 170 / 1.17 = 145.299, shown as 145.30.
  EXPECT_EQ(f.Label4.caption(), "不含税总金额：145.30");
  expectRedHeadings(g);
  // The cursor starts on the first data row, in column 1.
  EXPECT_EQ(g.row(), 1);
  EXPECT_EQ(g.col(), 1);
  const int widths[] = {450, 1000, 1200, 600, 800, 800, 1000, 1200, 450, 800, 1000, 600, 800, 600, 600};
  for (int c = 0; c < 15; ++c) EXPECT_EQ(g.colWidth(c), widths[c]) << c;
}

TEST_F(DetailListTest, EachMenuItemOpensItsKindWithItsClassColumnsAndTotals) {
  addLedger();
  struct Case {
    const char* item;
    int kind;
    const char* caption;
    const char* scanLabel;
    const char* partnerHeading;
    const char* quantityHeading;
    int cols;
    const char* quantityTotal;
    const char* amountTotal;  // "" when the kind has no amount column
    int rows;
  };
  // Kinds 2, 3 and 5 have 13 columns and no amount column, so both labels stay hidden for them.
  // Kind 4 searches with the salesman box instead of the text box.
  const Case cases[] = {
      {"mnuBreedList", 0, "单品入库明细表", "商品检索:", "供应商名称", "入库数量", 15, "34.00", "170.00", 4},
      {"mnuProviderInList", 1, "供应商入库明细表", "供应商检索:", "供应商名称", "入库数量", 15, "34.00", "170.00", 4},
      {"mnuBreedSellList", 2, "单品销售明细表", "商品检索:", "客户名称", "销售数量", 13, "9.00", "", 5},
      {"mnuCustomerSellList", 3, "客户销售明细表", "客户检索:", "客户名称", "销售数量", 13, "9.00", "", 5},
      {"mnuSellManSellList", 4, "业务员销售明细表", " 业 务 员:", "客户名称", "销售数量", 15, "9.00", "76.00", 5},
      {"mnuSingleMove", 5, "单品调拨明细表", "商品检索:", "客户名称", "调拨数量", 13, "5.00", "", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    auto& f = open(c.item);
    EXPECT_EQ(ctx.DetailKind, c.kind);
    EXPECT_EQ(f.caption(), c.caption);
    EXPECT_EQ(f.Label3.caption(), c.scanLabel);
    EXPECT_EQ(f.txtFrugScan.visible(), c.kind != 4);
    EXPECT_EQ(f.comFrugScan.visible(), c.kind == 4);
    wholeRange(f);
    drv.click(f.Command1);
    const auto& g = f.mshResult;
    ASSERT_EQ(g.cols(), c.cols);
    ASSERT_EQ(g.rows(), c.rows + 2);
    EXPECT_EQ(g.textMatrix(0, 2), c.partnerHeading);
    EXPECT_EQ(g.textMatrix(0, 3), c.kind <= 1 ? "采购员" : "业务员");
    EXPECT_EQ(g.textMatrix(0, 11), "仓库");
    EXPECT_EQ(g.textMatrix(0, 12), c.quantityHeading);
    const int last = g.rows() - 1;
    EXPECT_EQ(g.textMatrix(last, 1), "合计");
    EXPECT_EQ(g.textMatrix(last, 12), c.quantityTotal);
    const bool amounts = *c.amountTotal != '\0';
    if (amounts) {
      EXPECT_EQ(g.textMatrix(last, 14), c.amountTotal);
    }
    EXPECT_EQ(f.Label5.visible(), amounts);
    EXPECT_EQ(f.Label4.visible(), amounts);
    // Closes this kind's window before the next item opens its own.
    f.unload();
  }
  EXPECT_EQ(ctx.DetailKind, 5);  // the value stays after the window closes
}

TEST_F(DetailListTest, SalesListsShowSalesPositiveAndReturnsNegative) {
  addLedger();
  auto& f = open("mnuSellManSellList");
  wholeRange(f);
  drv.click(f.Command1);
  const auto& g = f.mshResult;
  EXPECT_EQ(lines(g), (Texts{"2009-12-16|城东诊所|阿莫西林|2", "2009-12-15|西城药房|维生素C|-1",
                             "2009-12-15|城东诊所|阿莫西林|1", "2009-12-15|城东诊所|维生素C|3",
                             "2009-11-25|城东诊所|阿莫西林|4"}));
  // Line amounts are shown unformatted, while the totals row is formatted: 16 - 10 + 8 + 30 + 32 =
  // 76.00. 76 / 1.17 gives the 64.96 label.
  EXPECT_EQ(column(g, 14), (Texts{"销售金额", "16", "-10", "8", "30", "32", "76.00"}));
  EXPECT_EQ(g.textMatrix(0, 13), "单价");
  EXPECT_EQ(f.Label5.caption(), "含税总金额：76.00");
  EXPECT_EQ(f.Label4.caption(), "不含税总金额：64.96");
}

TEST_F(DetailListTest, SearchStepsByKind) {
  addLedger();
  struct Case {
    const char* item;
    const char* key;
    Texts expected;  // empty: the help box
    const char* helpTitle;
  };
  const Texts vcIn{"2009-11-20|华北医药|维生素C|6", "2009-12-14|南方药业|维生素C|20"};
  const Texts amIn{"2009-11-20|华北医药|阿莫西林|10", "2009-12-15|华北医药|阿莫西林|-2"};
  const Texts dongSales{"2009-11-25|城东诊所|阿莫西林|4", "2009-12-15|城东诊所|维生素C|3",
                        "2009-12-15|城东诊所|阿莫西林|1", "2009-12-16|城东诊所|阿莫西林|2"};
  // The goods search tries a barcode prefix, then a goods-number prefix, then pinyin and name
  // containment. A leading blank is kept in the key, so " 1001" matches nothing.
  const Case cases[] = {
      {"mnuBreedList", "690002", vcIn, ""},      // barcode prefix
      {"mnuBreedList", "1001", amIn, ""},        // no barcode, goods-number prefix
      {"mnuBreedList", "mx", amIn, ""},          // pinyin code contains
      {"mnuBreedList", "生素", vcIn, ""},        // name contains
      {"mnuBreedList", "ws'sc", vcIn, ""},       // apostrophes dropped
      {"mnuBreedList", " 1001", {}, "商品信息检索"},  // a leading blank is kept
      {"mnuBreedList", "90002", {}, "商品信息检索"},  // numbers match prefixes only
      {"mnuProviderInList", "2002", {"2009-12-14|南方药业|维生素C|20"}, ""},
      {"mnuProviderInList", "fy", {"2009-12-14|南方药业|维生素C|20"}, ""},
      {"mnuProviderInList", "北医", {"2009-11-20|华北医药|阿莫西林|10", "2009-11-20|华北医药|维生素C|6",
                                     "2009-12-15|华北医药|阿莫西林|-2"}, ""},
      {"mnuProviderInList", "xyz", {}, "供应商信息检索"},
      {"mnuCustomerSellList", "1002", {"2009-12-15|西城药房|维生素C|-1"}, ""},
      {"mnuCustomerSellList", "cdzs", dongSales, ""},
      {"mnuCustomerSellList", "qq", {}, "客户信息检索"},
      {"mnuBreedSellList", "1001", {"2009-11-25|城东诊所|阿莫西林|4", "2009-12-15|城东诊所|阿莫西林|1",
                                    "2009-12-16|城东诊所|阿莫西林|2"}, ""},
      {"mnuSingleMove", "阿莫", {"2009-12-15|二分店|阿莫西林|5"}, ""},
      {"mnuSingleMove", "690002", {}, "商品信息检索"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " key [" + c.key + "]");
    auto& f = open(c.item);
    wholeRange(f);
    // A search with no match shows the help for the kind's subject and leaves only the heading
    // row. The help text is picked by the expected box title.
    if (c.expected.empty()) {
      const std::string& help = std::string(c.helpTitle) == "供应商信息检索" ? ctx.ProviderScanHelp
                                : std::string(c.helpTitle) == "客户信息检索" ? ctx.CustomerScanHelp
                                                                               : ctx.FrugScanHelp;
      desk.expectMsgBox(help, c.helpTitle, ui::vbInformation);
      search(f, c.key);
      EXPECT_EQ(f.mshResult.rows(), 1);
    } else {
      search(f, c.key);
      // Found lines come oldest first, unlike the newest-first range list.
      EXPECT_EQ(lines(f.mshResult), c.expected);
    }
    f.unload();
  }
}

TEST_F(DetailListTest, EnterSearchesAndABlankKeyListsTheRange) {
  addLedger();
  auto& f = open("mnuBreedList");
  wholeRange(f);
  // Enter in the search box runs the search. A key of blanks sent through Picture2 lists the whole
  // range again.
  drv.type(f.txtFrugScan, "wssc\r");
  EXPECT_EQ(lines(f.mshResult).size(), 2u);
  drv.retype(f.txtFrugScan, "   ");
  drv.click(f.Picture2);
  EXPECT_EQ(lines(f.mshResult).size(), 4u);
}

TEST_F(DetailListTest, SalesmanBoxListsAllOrOneSalesmanWithoutHelp) {
  addLedger();
  auto& f = open("mnuSellManSellList");
  // The box offers an entry for all plus each salesman; Command1 filters by the chosen one.
  EXPECT_EQ(items(f.comFrugScan), (Texts{"全部", "张三", "王五", "赵六"}));
  EXPECT_EQ(f.comFrugScan.text(), "全部");
  wholeRange(f);

  drv.choose(f.comFrugScan, "王五");
  drv.click(f.Command1);
  EXPECT_EQ(lines(f.mshResult), (Texts{"2009-12-15|西城药房|维生素C|-1"}));
  // Row 2 is the totals row under that salesman's single line.
  EXPECT_EQ(f.mshResult.textMatrix(2, 14), "-10.00");
  EXPECT_EQ(f.Label5.caption(), "含税总金额：-10.00");

  drv.choose(f.comFrugScan, "赵六");
  drv.click(f.Command1);
  EXPECT_EQ(f.mshResult.rows(), 1);  // no rows, no message

  drv.choose(f.comFrugScan, "全部");
  drv.click(f.Command1);
  EXPECT_EQ(lines(f.mshResult).size(), 5u);
}

TEST_F(DetailListTest, DateRangeIncludesBothEndsAndAStartAfterTheEndSelectsNothing) {
  addLedger();
  auto& f = open("mnuBreedList");
  setRange(f.dtpStart, f.dtpEnd, "2009-12-14", "2009-12-14");
  drv.click(f.Command1);
  // Both ends are inclusive, so a one-day range returns that day's line.
  EXPECT_EQ(lines(f.mshResult), (Texts{"2009-12-14|南方药业|维生素C|20"}));
  setRange(f.dtpStart, f.dtpEnd, "2009-11-20", "2009-12-14");
  drv.click(f.Command1);
  EXPECT_EQ(lines(f.mshResult).size(), 3u);

  // A start after the end gives the heading alone with no message. A key search that finds nothing
  // still shows the help.
  setRange(f.dtpStart, f.dtpEnd, "2009-12-16", "2009-12-15");
  drv.click(f.Command1);
  EXPECT_EQ(f.mshResult.rows(), 1);
  desk.expectMsgBox(ctx.FrugScanHelp, "商品信息检索", ui::vbInformation);
  search(f, "1001");
  EXPECT_EQ(f.mshResult.rows(), 1);
}

TEST_F(DetailListTest, NothingTodayShowsTheHeadingsAloneWithoutTotalsOrLabels) {
  // The only line is dated the day before, so today's list is empty: no totals row, and both
  // labels hidden.
  add({.list = "RK009", .date = "2009-12-14", .qty = "1", .total = "1"});
  auto& f = open("mnuBreedList");
  EXPECT_EQ(f.mshResult.rows(), 1);
  EXPECT_EQ(f.mshResult.textMatrix(0, 0), "序号");
  EXPECT_EQ(f.mshResult.textMatrix(0, 1), "日期");
  EXPECT_FALSE(f.Label5.visible());
  EXPECT_FALSE(f.Label4.visible());
}

TEST_F(DetailListTest, TotalsAreHashDotZeroZeroTexts) {
  // Each open rebuilds the list from all of today's lines, so the totals row moves down one row
  // per added line.
  add({.list = "RK100", .date = "2009-12-15", .qty = "15", .price = "7.8", .total = "117"});
  auto& f = open("mnuBreedList");
  EXPECT_EQ(f.mshResult.textMatrix(2, 12), "15.00");
  EXPECT_EQ(f.Label5.caption(), "含税总金额：117.00");
  EXPECT_EQ(f.Label4.caption(), "不含税总金额：100.00");
  f.unload();

  add({.list = "RT100", .date = "2009-12-15", .qty = "-14.5", .price = "7.8", .total = "-116.5"});
  auto& g = open("mnuBreedList");
  // 15 - 14.5 = 0.5 and 117 - 116.5 = 0.5 both show as .50; the format drops the zero before the
  // point.
  EXPECT_EQ(g.mshResult.textMatrix(3, 12), ".50");
  EXPECT_EQ(g.mshResult.textMatrix(3, 14), ".50");
  g.unload();

  add({.list = "RT101", .date = "2009-12-15", .qty = "-0.5", .price = "1", .total = "-0.5"});
  auto& h = open("mnuBreedList");
  // Adding -0.5 brings both sums to 0, shown as .00 in the grid and in the untaxed label.
  EXPECT_EQ(h.mshResult.textMatrix(4, 12), ".00");
  EXPECT_EQ(h.Label4.caption(), "不含税总金额：.00");
}

TEST_F(DetailListTest, PrintsTheGridWithItsCaptionAndRangeAndExitCloses) {
  addLedger();
  auto& f = open("mnuBreedSellList");
  setRange(f.dtpStart, f.dtpEnd, "2009-12-01", "2009-12-15");
  drv.click(f.Command1);
  drv.clickButton(f.Toolbar1, "Print");
  ASSERT_EQ(out.previewed.size(), 1u);
  // Printing sets source 39, the caption as title, and a time text joining the two dates with
  // "--->".
  EXPECT_EQ(ctx.GridPrintSource, 39);
  EXPECT_EQ(ctx.PrintTitle, "单品销售明细表");
  EXPECT_EQ(ctx.GridPrintTime, "2009-12-01--->2009-12-15");
  drv.clickButton(f.Toolbar1, "Exit");
  EXPECT_FALSE(f.loaded());
}

}  // namespace
