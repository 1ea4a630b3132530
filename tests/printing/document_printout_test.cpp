// The stock-document layouts read from stand-in document windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document_fixture.h"

namespace {

using doctest_print::DocumentPrintoutTest;
using doctest_print::line;
using printtest::StockWindow;

// The three rows go in unsorted. The expected order 2, 10, 00123 shows goods numbers compared as
// numbers (00123 as 123) while printing as typed.
TEST_F(DocumentPrintoutTest, PurchaseCardPrintsHeadingsThenSortedLinesAsTypedAndTheTotal) {
  StockWindow& f = window(0, "采购入库单", "华东医药",
                          {line("2", "2", "3.5", "7"), line("00123", "1", "1", "1"), line("10", "3", "2", "6")},
                          "14");
  const reports::Document& doc = print("actPurchaseCard");
  ASSERT_EQ(doc.pages.size(), 1u);
  const reports::Page& page = doc.pages[0];
  // The title joins the company name with a kind derived from the source and print title; source 0
  // with this purchase title gives the company's receipt title.
  EXPECT_EQ(page.find("labTitle")->text, "康宁药店入库单");
  EXPECT_EQ(page.find("Label23")->text, "联系电话:8123456");
  EXPECT_EQ(page.find("labPrint")->text, "打印日期:2009-12-15 10:20:30");
  EXPECT_EQ(page.find("labListNumber")->text, "单据编号:CG200912150001");
  EXPECT_EQ(page.find("LabProvider")->text, "供货单位:华东医药( 0571-1 )");
  EXPECT_EQ(page.find("Label22")->text, "附加说明:");
  // Numbers sort as numbers; 00123 keeps its zeros.
  EXPECT_EQ(column(doc, "Field1"), (std::vector<std::string>{"商品检索", "2", "10", "00123"}));
  // Amounts pass through AmountText, so "7" prints as "7.00".
  EXPECT_EQ(column(doc, "Field11"), (std::vector<std::string>{"金额", "7.00", "6.00", "1.00"}));
  EXPECT_EQ(column(doc, "Field9"), (std::vector<std::string>{"数量", "2", "3", "1"}));
  // Row 3 of the window's own grid now holds 00123, showing the sort is done in place on the grid,
  // not on a copy.
  EXPECT_EQ(f.mshResult.textMatrix(3, 1), "00123");  // the window keeps the new order
  // The total "14" is printed twice: once in capital characters and once in figures with two
  // decimals.
  EXPECT_EQ(page.find("Label21")->text, "本单合计:壹拾肆元(￥14.00)");
  EXPECT_EQ(page.find("Label15")->text, "制单:管理员");
  EXPECT_EQ(page.find("Label16")->text, "业务员:张三");
  // Margin settings are cm strings converted at 1440 twips per 2.54 cm, so 0.5 cm is about 283.46
  // twips.
  EXPECT_EQ(doc.margins.left, 0.5 * 1440 / 2.54);
  EXPECT_EQ(doc.margins.top, 1440 / 2.54);
  // TitleLeft is an offset in cm from the left margin: 283.46 + 5 × 1440 / 2.54 ≈ 3118.1 twips.
  EXPECT_EQ(page.find("labTitle")->left, doc.margins.left + 5 * 1440 / 2.54);
  // FontSize "9" applies to the line fields only; the title keeps its own size 15.
  EXPECT_EQ(page.findAll("Field2").front()->font.size, 9);
  EXPECT_EQ(page.find("labTitle")->font.size, 15);
  // Line frames 490 apart, 500 high.
  const auto frames = page.findAll("Shape4");
  // There is one frame for the heading row and one for each of the three lines.
  ASSERT_EQ(frames.size(), 4u);
  EXPECT_NEAR(frames[1]->top - frames[0]->top, 490, 1e-6);
  EXPECT_EQ(frames[0]->height, 500);
  // Creating a second layout does not show it, so the preview count stays at one.
  EXPECT_EQ(ctx.layouts.create("actPurchaseCard", ctx)->tools().size(), 0u);
  EXPECT_EQ(out.previewed.size(), 1u);
}

// The expected rows show SalesReportTitle replacing the title for source 1, and for source 2 with
// a non-return title. A partner absent from the customer table prints empty parentheses and an
// empty remark.
TEST_F(DocumentPrintoutTest, TitleAndPartnerFollowTheDocumentKind) {
  ctx.SalesReportTitle = "康宁大药房销售清单";
  struct Case {
    int source;
    const char* printTitle;
    const char* partner;
    const char* title;
    const char* partnerLine;
    const char* remark;
  } cases[] = {
      {0, "采购退货单", "华东医药", "康宁药店入库退货单", "供货单位:华东医药( 0571-1 )", "附加说明:"},
      {1, "销售出库单", "城东诊所", "康宁大药房销售清单", "客户:城东诊所(8765)", "附加说明:月结"},
      {2, "销售退货单", "城东诊所", "康宁药店销售退货单", "客户:城东诊所(8765)", "附加说明:月结"},
      {2, "商品调拨单", "无此客户", "康宁大药房销售清单", "客户:无此客户()", "附加说明:"},
  };
  for (const Case& c : cases) {
    window(c.source, c.printTitle, c.partner, {line("1", "1", "1", "1")}, "1");
    const reports::Page& page = print("actPurchaseCard").pages.at(0);
    EXPECT_EQ(page.find("labTitle")->text, c.title) << c.printTitle;
    EXPECT_EQ(page.find("LabProvider")->text, c.partnerLine) << c.printTitle;
    EXPECT_EQ(page.find("Label22")->text, c.remark) << c.printTitle;
  }
  // With SalesReportTitle cleared the title falls back to the company name. A set PrintDate
  // replaces the clock date as it stands. An empty total leaves both the capital and the figure
  // blank.
  ctx.SalesReportTitle.clear();
  window(1, "商品销售单", "城东诊所", {}, "");
  ctx.PrintDate = "打印日期:2009-12-01 08:00:00";
  const reports::Page& page = print("actPurchaseCard").pages.at(0);
  EXPECT_EQ(page.find("labTitle")->text, "康宁药店销售单");
  EXPECT_EQ(page.find("labPrint")->text, "打印日期:2009-12-01 08:00:00");
  EXPECT_EQ(page.find("Label21")->text, "本单合计: (￥)");
}

// Documents of 1, 30 and 100 lines: every line once, the headings on the
// first page only, the total and signatures once after the last line. A4
// with 1 cm margins holds the header and 29 lines of 490 twips a page.
TEST_F(DocumentPrintoutTest, PurchaseCardPagesCarryEveryLineAndTheTotalOnce) {
  // A4 holds the header and 29 lines. So 1 line fits one page, 30 lines need 2 pages, and 100
  // lines need 4 pages (29 + 29 + 29 + 13).
  struct Case {
    int lines;
    const char* total;
    const char* capital;
    std::size_t pages;
  } cases[] = {
      {1, "123456789.12", "壹亿贰仟叁佰肆拾伍万陆仟柒佰捌拾玖元壹角贰分", 1},
      {30, "1234.5", "壹仟贰佰叁拾肆元伍角", 2},
      {100, "-50.05", "负伍拾元伍分", 4},
  };
  for (const Case& c : cases) {
    std::vector<std::vector<std::string>> lines;
    for (int k = 1; k <= c.lines; ++k) lines.push_back(line(std::to_string(k), "1", "2.5", "2.5"));
    window(0, "采购入库单", "华东医药", lines, c.total);
    const reports::Document& doc = print("actPurchaseCard");
    EXPECT_EQ(doc.pages.size(), c.pages) << c.lines;
    // The line count plus one heading shows the headings print once and no line is repeated or
    // dropped across page breaks.
    EXPECT_EQ(column(doc, "Field1").size(), static_cast<std::size_t>(c.lines) + 1) << c.lines;
    EXPECT_EQ(column(doc, "Field1").back(), std::to_string(c.lines));
    // Label21 appears exactly once in the whole document. "1234.5" gains a second decimal and the
    // negative total gets the negative prefix in capitals.
    EXPECT_EQ(column(doc, "Label21"),
              (std::vector<std::string>{"本单合计:" + std::string(c.capital) + "(￥" +
                                        (c.lines == 100 ? "-50.05" : c.lines == 30 ? "1234.50" : "123456789.12") +
                                        ")"}));
    EXPECT_EQ(doc.pages.back().find("Label19")->text, "记帐(盖章):");
    // Each later page repeats the title but begins with a line, not the heading row.
    for (std::size_t p = 1; p < doc.pages.size(); ++p) {
      EXPECT_EQ(doc.pages[p].find("labTitle")->text, "康宁药店入库单");
      EXPECT_NE(doc.pages[p].findAll("Field1").front()->text, "商品检索");
    }
  }
}

TEST_F(DocumentPrintoutTest, Dy2SaleHeaderLinesAndPageTotal) {
  ctx.SystemMode = 1;
  ctx.CompanyFax = "8123457";
  ctx.CompanyMobile = "13900000000";
  auto ls = std::vector<std::vector<std::string>>{line("2", "2", "3.5", "7"), line("00123", "1", "1.2", "1.2")};
  // Column 6 is the approval number. Field13 is expected to show only the 25-digit run without its
  // leading text.
  ls[1][6] = "国药准字H1234567890123456789012345";
  StockWindow& f = window(1, "销售出库单", "城东诊所", ls, "8.2");
  f.txtDfDh.setText("X9");
  const reports::Document& doc = print("Dy2");
  ASSERT_EQ(doc.pages.size(), 1u);
  const reports::Page& page = doc.pages[0];
  EXPECT_EQ(page.find("labTitle")->text, "康宁药店销售单");
  EXPECT_EQ(page.find("LabProvider")->text, "客户单位:城东诊所");
  EXPECT_EQ(page.find("labPrint")->text, "打印日期:2009-12-15");
  EXPECT_EQ(page.find("Label7")->text, "规格型号");
  EXPECT_EQ(page.find("Label12")->text, "生产厂家/注册证号");
  EXPECT_EQ(page.find("Label15")->text, "制单人:管理员");
  EXPECT_EQ(page.find("Label16")->text, "送货:");
  EXPECT_EQ(page.find("Label19")->text, "联系电话:8123456    传真：8123457    手机：13900000000");
  EXPECT_NE(page.find("Label20"), nullptr);
  // A4 holds 27 lines: two document lines and 25 blank ones.
  const auto goods = column(doc, "Field1");
  ASSERT_EQ(goods.size(), 27u);
  EXPECT_EQ(goods[0], "2");
  EXPECT_EQ(goods[1], "00123");
  EXPECT_EQ(goods[2], "");
  EXPECT_EQ(column(doc, "Field7")[1], "1.20");
  EXPECT_EQ(column(doc, "Field5")[0], "2");
  EXPECT_EQ(column(doc, "Field13")[1], "1234567890123456789012345");
  // Field11 and Field12 carry the page total 7 + 1.2 = 8.2, in capitals and in figures.
  EXPECT_EQ(page.find("Field11")->text, "捌元贰角");
  EXPECT_EQ(page.find("Field12")->text, "8.20");
}

// In SystemMode 0 the purchase header appends the trimmed txtDfDh text to the supplier. The date
// keeps only its day part, even from a set PrintDate.
TEST_F(DocumentPrintoutTest, Dy2PurchaseShowsTheSupplierNumberAndHidesTheSalesFooter) {
  ctx.SystemMode = 0;
  StockWindow& f = window(0, "采购入库单", "华东医药", lines(1, "5"), "5");
  f.txtDfDh.setText("  XS-88 ");
  ctx.PrintDate = "打印日期:2009-12-01 08:00:00";
  const reports::Page& page = print("Dy2").pages.at(0);
  EXPECT_EQ(page.find("LabProvider")->text, "供货单位:华东医药[销售单号:XS-88]");
  EXPECT_EQ(page.find("labPrint")->text, "打印日期:2009-12-01");
  EXPECT_EQ(page.find("Label7")->text, "规格含量");
  EXPECT_EQ(page.find("Label12")->text, "生产厂家/批准文号");
  // The sales footer labels are not placed at all, so find returns nullptr rather than an empty
  // label.
  for (const char* hidden : {"Label16", "Label19", "Label20"}) EXPECT_EQ(page.find(hidden), nullptr) << hidden;
}

// Every page closes with the total of its own lines; the last page is
// filled up to the capacity the paper sets.
TEST_F(DocumentPrintoutTest, Dy2PagesFillerAndPageTotalsByPaper) {
  // On A4, 30 lines fill two pages of 27 records: 27 × 2.5 = 67.5 and 3 × 2.5 = 7.5. 100 lines
  // give 108 records, with a last page of 19 × 2.5 = 47.5. On 24.1 cm paper, 6 lines get a whole
  // block of 6 blanks, whose page total is a blank. The 22 cm form takes 6 records a page.
  struct Case {
    int lines;
    double width, height;  // 0: A4
    std::size_t records;
    std::vector<std::string> totals;
  } cases[] = {
      {1, 0, 0, 27, {"贰元伍角"}},
      {27, 0, 0, 27, {"陆拾柒元伍角"}},
      {30, 0, 0, 54, {"陆拾柒元伍角", "柒元伍角"}},
      {100, 0, 0, 108, {"陆拾柒元伍角", "陆拾柒元伍角", "陆拾柒元伍角", "肆拾柒元伍角"}},
      {6, 24.1, 9.32, 12, {"壹拾伍元", " "}},  // wide form: no capacity, a block of 6 blanks
      {5, 24.1, 9.32, 6, {"壹拾贰元伍角"}},
      {7, 22, 9.32, 12, {"壹拾伍元", "贰元伍角"}},  // narrow form: 6 a page
  };
  // Zero top and bottom margins make the page capacity depend only on the paper size.
  ctx.MarginTop = ctx.MarginBottom = "0";
  for (const Case& c : cases) {
    window(1, "销售出库单", "城东诊所", lines(c.lines, "2.5"), "");
    const reports::Document& doc = print("Dy2", c.width, c.height);
    EXPECT_EQ(column(doc, "Field2").size(), c.records) << c.lines;
    EXPECT_EQ(column(doc, "Field11"), c.totals) << c.lines;
    ASSERT_FALSE(doc.pages.empty());
    // The first record is always goods 1, so padding only ever follows the document lines.
    EXPECT_EQ(doc.pages[0].findAll("Field2").front()->text, "药1");
  }
}

// On A4 and on 24.1 cm paper Dy2 uses fixed twip margins whatever the cm settings. The 22 cm form
// uses the settings, like actPurchaseCard. A negative total prints with the negative prefix in
// capitals and a minus sign in figures.
TEST_F(DocumentPrintoutTest, Dy2MarginsFollowThePaper) {
  window(1, "销售退货单", "城东诊所", {line("1", "-2", "3", "-6")}, "-6");
  const reports::Document& a4 = print("Dy2");
  EXPECT_EQ(a4.margins.left, 250);
  EXPECT_EQ(a4.margins.top, 500);
  EXPECT_EQ(a4.pages[0].find("Field11")->text, "负陆元");
  EXPECT_EQ(a4.pages[0].find("Field12")->text, "-6.00");
  const reports::Document& wide = print("Dy2", 24.1, 9.32);
  EXPECT_EQ(wide.margins.left, 1200);
  EXPECT_EQ(wide.margins.top, 150);
  const reports::Document& narrow = print("Dy2", 22, 9.32);
  EXPECT_DOUBLE_EQ(narrow.margins.left, 0.5 * 1440 / 2.54);
  EXPECT_DOUBLE_EQ(narrow.pages[0].find("labTitle")->left, narrow.margins.left + 5 * 1440 / 2.54);
  EXPECT_EQ(narrow.pages[0].findAll("Field2").front()->font.size, 9);
}

// The same call prints actPurchaseCard (found by Shape4) under format 0 and mode 0, and Dy2 (found
// by Field13) once SystemMode is 1.
TEST_F(DocumentPrintoutTest, DispatchPicksTheRegisteredLayoutByFormatAndMode) {
  window(0, "采购入库单", "华东医药", {line("1", "1", "1", "1")}, "1");
  ctx.PrintFormat = 0;
  ctx.SystemMode = 0;
  app::PrintStockList(ctx);
  ASSERT_EQ(out.previewed.size(), 1u);
  EXPECT_EQ(out.previewed.back().pages.at(0).find("labTitle")->text, "康宁药店入库单");
  EXPECT_NE(out.previewed.back().pages.at(0).find("Shape4"), nullptr);
  ctx.SystemMode = 1;
  app::PrintStockList(ctx);
  EXPECT_NE(out.previewed.back().pages.at(0).find("Field13"), nullptr);  // Dy2
}

}  // namespace
