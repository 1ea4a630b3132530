// The stock-out document: each line's average purchase price of the batch
// in the current period, purchase amount and margin, totals once at the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document_fixture.h"
#include "support/ledger_rows.h"

namespace {

using doctest_print::DocumentPrintoutTest;
using doctest_print::line;
using testsupport::LedgerRow;

// purchase writes one ledger row for batch B1, in December 2009 unless a period is given.
class SellOutTest : public DocumentPrintoutTest {
 protected:
  void purchase(const char* list, const char* goods, const char* name, const char* quantity, const char* total,
                const std::string& period = "2009年12月") {
    LedgerRow(list, period).goods(goods, name).batch("B1").moves(quantity, total).write(db());
  }
};

TEST_F(SellOutTest, AveragePurchasePriceAmountAndMarginPerLine) {
  // Goods 1 averages (25 + 35) / (10 + 10) = 3.00 over the RK and QC rows, while the sale and the
  // November row are left out.
  purchase("RK200912010001", "1", "药1", "10", "25");
  purchase("QC200912010001", "1", "药1", "10", "35");       // opening stock counts
  purchase("XS200912020001", "1", "药1", "-5", "-100");     // sales do not
  purchase("RK200911010001", "1", "药1", "10", "900", "2009年11月");  // nor another period
  // Goods 2 averages 2.5 / 5 = .50, and goods 3 nets a quantity of 0 after its return, so its
  // price prints as "0".
  purchase("RK200912010002", "2", "药2", "5", "2.5");
  purchase("RK200912010003", "3", "药3", "5", "10");
  purchase("RT200912030001", "3", "药3", "-5", "-10");      // returned: no quantity left
  purchase("RK200912010004", "5", "药5", "1", "4");
  purchase("RK200912010005", "5", "甲药", "1", "9");         // another name: its own group, first
  auto factory = line("2", "1", "1", "1");
  // The sixteen-character maker name prints cut to its first fourteen characters.
  factory[4] = "一二三四五六七八九十一二三四五六";
  window(1, "销售退货单", "城东诊所",
         {line("1", "2", "5", "10"), line("1", "-1", "5", "-5"), factory, line("3", "1", "2", "2"),
          line("4", "1", "2", "2"), line("5", "1", "10", "10")},
         "");
  const reports::Document& doc = print("SellOutList");
  ASSERT_EQ(doc.pages.size(), 1u);
  // Goods 4 has no rows and prints "0.00", and goods 5 takes 9.00 from the 甲药 group.
  EXPECT_EQ(column(doc, "Field5"), (std::vector<std::string>{"3.00", "3.00", ".50", "0", "0.00", "9.00"}));
  // The purchase amount is quantity × average price, for example 2 × 3.00 = 6.00 and -1 × 3.00 =
  // -3.00.
  EXPECT_EQ(column(doc, "Field6"), (std::vector<std::string>{"6.00", "-3.00", ".50", ".00", ".00", "9.00"}));
  // The margin is amount − purchase amount, for example 10 − 6 = 4.00 and -5 − (-3) = -2.00.
  EXPECT_EQ(column(doc, "Field9"), (std::vector<std::string>{"4.00", "-2.00", ".50", "2.00", "2.00", "1.00"}));
  EXPECT_EQ(column(doc, "Field7")[0], "5");
  EXPECT_EQ(column(doc, "Field8")[1], "-5");
  EXPECT_EQ(column(doc, "Field10")[2], "一二三四五六七八九十一二三四");
  EXPECT_EQ(column(doc, "Field1")[0], "药1");
  EXPECT_EQ(column(doc, "Field12")[0], "B1");
  EXPECT_EQ(column(doc, "Field13")[0], "2011-01-01");
  const reports::Page& page = doc.pages[0];
  // The totals are 6 − 3 + .5 + 0 + 0 + 9 = 12.50 purchase, 20.00 sales and 20 − 12.5 = 7.50
  // margin.
  EXPECT_EQ(page.find("Field14")->text, "12.50");
  EXPECT_EQ(page.find("Field15")->text, "20.00");
  EXPECT_EQ(page.find("Field16")->text, "7.50");
}

// A hundred lines spread over more than three pages, and the totals and sign-off appear only on
// the last page.
TEST_F(SellOutTest, HeaderAndTotalsOnceAfterTheLastLine) {
  ctx.SalesReportTitle = "康宁大药房销售清单";
  ctx.PrintDate = "打印日期:2009-12-01 08:00:00";
  window(2, "商品调拨单", "城东诊所", lines(100, "2"), "");
  const reports::Document& doc = print("SellOutList");
  ASSERT_GT(doc.pages.size(), 3u);
  const reports::Page& first = doc.pages[0];
  // The title stays 康宁药店出库单 and the print date follows the fixed clock, not the settings set
  // above.
  EXPECT_EQ(first.find("labTitle")->text, "康宁药店出库单");
  EXPECT_EQ(first.find("LabProvider")->text, "购买单位:城东诊所");
  EXPECT_EQ(first.find("labPrint")->text, "打印日期:2009-12-15 10:20:30");
  EXPECT_EQ(first.find("labListNumber")->text, "单据编号:CG200912150001");
  EXPECT_EQ(column(doc, "Field1").size(), 100u);
  for (const char* total : {"Field14", "Label21", "Label15"}) {
    EXPECT_EQ(column(doc, total).size(), 1u) << total;
    EXPECT_NE(doc.pages.back().find(total), nullptr) << total;
  }
  const reports::Page& last = doc.pages.back();
  // The label reads "本页合计:" but the sums cover all 100 lines: 100 × 2 = 200.00, with .00 purchase
  // amount because no purchases are on file.
  EXPECT_EQ(last.find("Label21")->text, "本页合计:");
  EXPECT_EQ(last.find("Field14")->text, ".00");
  EXPECT_EQ(last.find("Field15")->text, "200.00");
  EXPECT_EQ(last.find("Field16")->text, "200.00");
  EXPECT_EQ(last.find("Label15")->text, "制单:管理员");
  EXPECT_EQ(last.find("Label16")->text, "业务员:张三");
  EXPECT_EQ(last.find("Label18")->text, "电话:8123456");
  EXPECT_EQ(doc.margins.left, 350);
  EXPECT_EQ(doc.margins.top, 1200);
  // The first page opens with the blank band; the page header follows it.
  EXPECT_EQ(first.find("labTitle")->top, 1200 + 360);
  EXPECT_EQ(doc.pages[1].find("labTitle")->top, 1200);
}

}  // namespace
