// Layout 7: six lines a page with dosage form and quality mark, the buyer
// as confirmed, page number and count, the settled amount on every page.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "document_fixture.h"

namespace {

using doctest_print::DocumentPrintoutTest;
using doctest_print::line;
using printtest::StockWindow;

// Fixture for layout Dy8; it sets small top and bottom margins, an address too long for its label
// and a footnote, so tests can check cutting and the footer.
class BuyerLayoutTest : public DocumentPrintoutTest {
 protected:
  BuyerLayoutTest() {
    ctx.MarginTop = ctx.MarginBottom = "0.089";
    // One character longer than the label holds: the second test expects the final 内 to be cut.
    ctx.CompanyAddress = "城关镇中山路一百二十八号院内";
    ctx.FootNote1 = "谢谢惠顾";
  }
};

TEST_F(BuyerLayoutTest, SixLinesAPageNumberedWithTheSettledAmountOnEach) {
  // Each case gives the real line count, the printed records (padded with blanks to a multiple of
  // six) and one subtotal per page at 2.5 a line, e.g. 7 lines give 12 records and pages of 15.00
  // and 2.50.
  struct Case {
    int lines;
    std::size_t records;
    std::vector<std::string> subtotals;
  } cases[] = {
      {1, 6, {"2.50"}},
      {6, 6, {"15.00"}},
      {7, 12, {"15.00", "2.50"}},
      {12, 12, {"15.00", "15.00"}},
      {30, 30, {"15.00", "15.00", "15.00", "15.00", "15.00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    StockWindow& f = window(1, "销售出库单", "城东诊所", lines(c.lines, "2.5"), "");
    f.txtBalanceMoney.setText("1200.00");
    const reports::Document& doc = print("Dy8", 22, 9.32);
    EXPECT_EQ(column(doc, "Field2").size(), c.records);
    EXPECT_EQ(column(doc, "Field12"), c.subtotals);
    const std::string count = std::to_string(c.subtotals.size());
    // Every page repeats its 1-based number, the page count, the settled amount with trailing
    // zeros dropped, and that amount in capitals.
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
      EXPECT_EQ(doc.pages[p].find("Field18")->text, std::to_string(p + 1));
      EXPECT_EQ(doc.pages[p].find("Field17")->text, count);
      EXPECT_EQ(doc.pages[p].find("Field16")->text, "1200");
      EXPECT_EQ(doc.pages[p].find("Field11")->text, "壹仟贰佰元");
    }
    // Blank lines carry no quality mark.
    const auto marks = column(doc, "Field14");
    // Only real lines are marked, so the mark count equals the line count and never the padded
    // record count.
    EXPECT_EQ(std::count(marks.begin(), marks.end(), "合格"), c.lines);
  }
}

TEST_F(BuyerLayoutTest, LinesPrintTheGoodsNumberAsTypedWithItsDosageForm) {
  // Two goods whose numbers differ only by leading zeros: the dosage form must be found by the
  // number exactly as typed.
  db().exec("insert into frug(frugnumber, jx) values ('00123', '胶囊'), ('123', '片剂')");
  auto l = line("00123", "2", "3", "6");
  // The name is 17 characters and the maker 18; both print cut to 16.
  l[2] = "一二三四五六七八九十一二三四五六七";
  l[4] = "华北制药集团股份有限公司第一制药分厂";
  window(1, "销售出库单", "城东诊所", {l, line("77", "1", "1.5", "1.5")}, "");
  const reports::Document& doc = print("Dy8", 22, 9.32);
  // Lines print in reverse of the window's order, then blanks fill the page to six.
  EXPECT_EQ(column(doc, "Field1"), (std::vector<std::string>{"77", "00123", "", "", "", ""}));
  EXPECT_EQ(column(doc, "Field15")[1], "胶囊");
  // 77 has no goods row, so its dosage form prints empty.
  EXPECT_EQ(column(doc, "Field15")[0], "");  // no goods row
  EXPECT_EQ(column(doc, "Field2")[1], "一二三四五六七八九十一二三四五六");
  EXPECT_EQ(column(doc, "Field8")[1], "华北制药集团股份有限公司第一制药");
  // The price prints as typed; the amount prints with two decimals.
  EXPECT_EQ(column(doc, "Field6")[0], "1.5");
  EXPECT_EQ(column(doc, "Field7")[0], "1.50");
  EXPECT_EQ(column(doc, "Field5")[1], "2");
  const reports::Page& page = doc.pages[0];
  EXPECT_EQ(page.find("Label27")->text, "地址：城关镇中山路一百二十八号院");
  EXPECT_EQ(page.find("Label19")->text, "电话号码:8123456");
  EXPECT_EQ(page.find("Field19")->text, "谢谢惠顾");
  EXPECT_EQ(page.find("Label15")->text, "经手人:管理员");
  EXPECT_EQ(page.find("labPrint")->text, "录单日期:2009-12-15");
  // With no settled amount the figure prints 0 and the capitals a single space.
  EXPECT_EQ(page.find("Field16")->text, "0");
  EXPECT_EQ(page.find("Field11")->text, " ");
  EXPECT_EQ(page.findAll("Field2").front()->font.size, 9);
  EXPECT_EQ(page.findAll("Field15").front()->font.size, 10.5);
  // The settled amount beyond 100,000,000 in capitals.
  StockWindow& f = window(1, "销售出库单", "城东诊所", {l}, "");
  // Three decimals in the box print as two, and the capitals run up to the hundred-million unit
  // with jiao and fen.
  f.txtBalanceMoney.setText("123456789.120");
  const reports::Page& big = print("Dy8", 22, 9.32).pages.at(0);
  EXPECT_EQ(big.find("Field16")->text, "123456789.12");
  EXPECT_EQ(big.find("Field11")->text, "壹亿贰仟叁佰肆拾伍万陆仟柒佰捌拾玖元壹角贰分");
}

// Sales kinds show the confirmed print partner as buyer; purchase kinds show the window's partner
// as supplier, with the trimmed counterpart number in brackets.
TEST_F(BuyerLayoutTest, TitleAndBuyerLineByDocumentKind) {
  // Only list mode 61 takes this sales title; the other kinds print the company name with their
  // own kind's title.
  ctx.SalesReportTitle = "康宁大药房销售清单";
  ctx.PrintPartner = "城西卫生院";  // as confirmed in the dialog
  struct Case {
    int source, listMode;
    const char* printTitle;
    const char* title;
    const char* buyer;
  } cases[] = {
      {2, 60, "商品调拨单", "康宁药店调拨单", "购买单位:城西卫生院"},
      {2, 61, "调拨单修改", "康宁大药房销售清单", "购买单位:城西卫生院"},
      {1, 4, "销售退货单", "康宁药店销售退货单", "购买单位:城西卫生院"},
      {0, 0, "采购入库单", "康宁药店入库单", "供货单位:华东医药[销售单号:GY-9]"},
      {2, 1, "采购退货单", "康宁药店入库退货单", "供货单位:华东医药[销售单号:GY-9]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.printTitle);
    StockWindow& f = window(c.source, c.printTitle, "华东医药", lines(1, "1"), "");
    f.txtDfDh.setText(" GY-9 ");
    ctx.ListMode = c.listMode;
    const reports::Page& page = print("Dy8", 22, 9.32).pages.at(0);
    EXPECT_EQ(page.find("labTitle")->text, c.title);
    EXPECT_EQ(page.find("LabProvider")->text, c.buyer);
  }
  ctx.PrintDate = "打印日期:2009-12-01 08:00:00";
  const reports::Document& doc = print("Dy8");  // A4: margins from the settings all the same
  // The print date keeps only the date, dropping the time.
  EXPECT_EQ(doc.pages.at(0).find("labPrint")->text, "打印日期:2009-12-01");
  // A left margin of 0.5 cm in twips (1440 per inch, 2.54 cm per inch), about 283.46; the title
  // sits 5 cm further right.
  EXPECT_DOUBLE_EQ(doc.margins.left, 0.5 * 1440 / 2.54);
  EXPECT_DOUBLE_EQ(doc.pages[0].find("labTitle")->left, doc.margins.left + 5 * 1440 / 2.54);
}

}  // namespace
