// The paged document layouts besides Dy2: Dy3, dy6 and Dy7 (partner box,
// fixed headings, approval-number column) and Dy4 (Dy2's header form).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document_fixture.h"

namespace {

using doctest_print::DocumentPrintoutTest;
using doctest_print::line;
using printtest::StockWindow;

using DyFamilyTest = DocumentPrintoutTest;

TEST_F(DyFamilyTest, BoxedLayoutsPrintHeaderFormAColumnsAndSignatures) {
  ctx.FootNote1 = "药品售出概不退换";
  auto ls = std::vector<std::vector<std::string>>{line("2", "2", "0.25", "0.5"), line("00123", "1", "3", "3")};
  ls[1][6] = "国药准字H1234567890123456789";
  ls[1][13] = "B-07";
  struct Case {
    const char* layout;
    const char* signature;  // Label15 on the sales side
    const char* second;     // Label16
  } cases[] = {
      {"Dy3", "制单:管理员", "业务员:张三"},
      {"dy6", "制单:管理员", "业务员:张三"},
      {"Dy7", "出库人:管理员", "复核人:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    window(1, "销售出库单", "城东诊所", ls, "3.5");
    const reports::Document& doc = print(c.layout);
    ASSERT_EQ(doc.pages.size(), 1u);
    const reports::Page& page = doc.pages[0];
    EXPECT_EQ(page.find("labTitle")->text, "康宁药店销售单");
    EXPECT_EQ(page.find("LabProvider")->text, "客户:城东诊所(8765)");
    EXPECT_EQ(page.find("Label22")->text, "附加说明:月结");
    EXPECT_EQ(page.find("Label23")->text, "联系电话:8123456");
    EXPECT_EQ(page.find("labPrint")->text, "打印日期:2009-12-15 10:20:30");
    EXPECT_EQ(page.find("labListNumber")->text, "单据编号:CG200912150001");
    EXPECT_EQ(page.find("Label24")->text, "药品检索");
    EXPECT_EQ(page.find("Label15")->text, c.signature);
    EXPECT_EQ(page.find("Label16")->text, c.second);
    // Sorted by goods number; the number prints as typed.
    EXPECT_EQ(column(doc, "Field1")[0], "2");
    EXPECT_EQ(column(doc, "Field1")[1], "00123");
    EXPECT_EQ(column(doc, "Field6")[1], "234567890123456789");  // the last 18
    EXPECT_EQ(column(doc, "Field11")[0], ".50");
    EXPECT_EQ(column(doc, "Field11")[1], "3.00");
    EXPECT_EQ(page.find("Label21")->text, "本单合计:叁元伍角(￥3.50)");
    EXPECT_EQ(page.findAll("Field10").front()->font.size, 9);
    const bool shelf = std::string(c.layout) == "dy6";
    EXPECT_EQ(page.find("Label35") != nullptr, shelf);
    if (shelf) EXPECT_EQ(column(doc, "Field12")[1], "B-07");
    if (std::string(c.layout) == "Dy7") EXPECT_EQ(page.find("labBz1")->text, "药品售出概不退换");
  }
  // The purchase side: the supplier's telephone untrimmed, the bare remark
  // caption, and Dy7 signs for the receipt.
  window(0, "采购入库单", "华东医药", ls, "3.5");
  const reports::Page& page = print("Dy7").pages.at(0);
  EXPECT_EQ(page.find("labTitle")->text, "康宁药店入库单");
  EXPECT_EQ(page.find("LabProvider")->text, "供货单位:华东医药( 0571-1 )");
  EXPECT_EQ(page.find("Label22")->text, "附加说明:");
  EXPECT_EQ(page.find("Label15")->text, "入库人:管理员");
}

// Lines a page by paper: A4 27; the narrow form 6 (Dy7 11); dy6 on 24.1 cm
// matches no rule and pads with 48 - n mod 48 blank lines. Each page closes
// with the total of its own lines.
TEST_F(DyFamilyTest, BoxedLayoutsPagesFillerAndPageTotals) {
  struct Case {
    const char* layout;
    int lines;
    double width, height;  // 0: A4
    std::size_t records, pages;
    std::vector<std::string> totals;
  } cases[] = {
      {"Dy3", 1, 0, 0, 27, 1, {"本单合计:贰元伍角(￥2.50)"}},
      {"Dy3", 30, 0, 0, 54, 2, {"本单合计:陆拾柒元伍角(￥67.50)", "本单合计:柒元伍角(￥7.50)"}},
      {"Dy7", 100, 0, 0, 108, 4, {}},
      {"Dy3", 6, 22, 9.32, 6, 1, {"本单合计:壹拾伍元(￥15.00)"}},
      {"Dy3", 7, 22, 9.32, 12, 2, {"本单合计:壹拾伍元(￥15.00)", "本单合计:贰元伍角(￥2.50)"}},
      {"Dy7", 12, 23, 14, 22, 2, {"本单合计:贰拾柒元伍角(￥27.50)", "本单合计:贰元伍角(￥2.50)"}},
      {"dy6", 5, 24.1, 9.32, 48, 7, {}},
  };
  ctx.MarginTop = ctx.MarginBottom = "0";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.layout) + " " + std::to_string(c.lines));
    window(1, "销售出库单", "城东诊所", lines(c.lines, "2.5"), "");
    const reports::Document& doc = print(c.layout, c.width, c.height);
    EXPECT_EQ(column(doc, "Field2").size(), c.records);
    EXPECT_EQ(doc.pages.size(), c.pages);
    if (!c.totals.empty()) EXPECT_EQ(column(doc, "Label21"), c.totals);
    EXPECT_EQ(column(doc, "Field1")[static_cast<std::size_t>(c.lines) - 1], std::to_string(c.lines));
  }
  // 100 lines on A4: three full pages and 19 lines, each page its own sum.
  window(1, "销售退货单", "城东诊所", lines(100, "-2"), "");
  EXPECT_EQ(column(print("Dy7"), "Label21"),
            (std::vector<std::string>{"本单合计:负伍拾肆元(￥-54.00)", "本单合计:负伍拾肆元(￥-54.00)",
                                      "本单合计:负伍拾肆元(￥-54.00)", "本单合计:负叁拾捌元(￥-38.00)"}));
  // A page of blank lines totals nothing.
  window(1, "销售出库单", "城东诊所", {}, "");
  EXPECT_EQ(column(print("Dy3"), "Label21"), (std::vector<std::string>{"本单合计: (￥.00)"}));
}

TEST_F(DyFamilyTest, BoxedLayoutsKeepHeadingsAndLinesApartOnTheNarrowForm) {
  ctx.MarginTop = ctx.MarginBottom = "0";
  window(1, "销售出库单", "城东诊所", lines(2, "1"), "");
  const reports::Document& doc = print("Dy7", 23, 14);
  const reports::Page& page = doc.pages.at(0);
  // The narrow page header is 1305 high: its heading box ends there, and
  // the line frames meet without a gap.
  const reports::Item* headings = page.find("Shape1");
  const auto frames = page.findAll("Shape2");
  ASSERT_EQ(frames.size(), 11u);
  EXPECT_LE(headings->top + headings->height, frames[0]->top);
  EXPECT_EQ(frames[1]->top - frames[0]->top, frames[0]->height);
  EXPECT_DOUBLE_EQ(doc.margins.left, 0.5 * 1440 / 2.54);
  EXPECT_DOUBLE_EQ(page.find("labTitle")->left, doc.margins.left + 5 * 1440 / 2.54);
  // A figure stays clear of the rule closing its column.
  const reports::Item* amount = page.findAll("Field11").front();
  EXPECT_LT(amount->left + amount->width, doc.margins.left + 10346 + 980);
}

TEST_F(DyFamilyTest, Dy4PrintsFormBWithItsOwnColumnsAndTotalCaption) {
  ctx.SystemMode = 0;
  ctx.CompanyFax = "8123457";
  ctx.CompanyMobile = "139";
  window(1, "销售出库单", "城东诊所", {line("00123", "2", "1.25", "2.5")}, "");
  const reports::Document& doc = print("Dy4");
  const reports::Page& page = doc.pages.at(0);
  EXPECT_EQ(page.find("LabProvider")->text, "客户单位:城东诊所");
  EXPECT_EQ(page.find("labPrint")->text, "打印日期:2009-12-15");
  EXPECT_EQ(page.find("Label7")->text, "规格含量");
  EXPECT_EQ(page.find("Label12")->text, "生产厂家");
  EXPECT_EQ(page.find("Label21")->text, "本单合计金额（大写）:");
  EXPECT_EQ(page.find("Label19")->text, "联系电话:8123456    传真：8123457    手机：139");
  EXPECT_EQ(page.find("Label15")->text, "制单人:管理员");
  EXPECT_EQ(column(doc, "Field1")[0], "00123");
  EXPECT_EQ(column(doc, "Field7")[0], "2.50");
  EXPECT_EQ(column(doc, "Field8")[0], "制药厂");
  EXPECT_EQ(page.find("Field11")->text, "贰元伍角");
  EXPECT_EQ(page.find("Field12")->text, "2.50");
  EXPECT_EQ(page.find("Field13"), nullptr);  // no approval number

  ctx.SystemMode = 1;
  StockWindow& f = window(0, "采购退货单", "华东医药", lines(1, "1"), "");
  f.txtDfDh.setText(" T-1 ");
  const reports::Page& purchase = print("Dy4").pages.at(0);
  EXPECT_EQ(purchase.find("labTitle")->text, "康宁药店入库退货单");
  EXPECT_EQ(purchase.find("LabProvider")->text, "供货单位:华东医药[销售单号:T-1]");
  EXPECT_EQ(purchase.find("Label7")->text, "规格型号");
  for (const char* hidden : {"Label16", "Label19", "Label20"}) EXPECT_EQ(purchase.find(hidden), nullptr) << hidden;
}

// Dy4's narrow form ends at 22 cm, Dy2's at 23: on 23 cm paper Dy4 sets no
// capacity and pads with a block of 6, Dy2 fills its page to 6.
TEST_F(DyFamilyTest, Dy4PaperRules) {
  ctx.MarginTop = ctx.MarginBottom = "0";
  window(1, "销售出库单", "城东诊所", lines(6, "1"), "");
  EXPECT_EQ(column(print("Dy4", 23, 9.32), "Field2").size(), 12u);
  EXPECT_EQ(column(print("Dy2", 23, 9.32), "Field2").size(), 6u);
  const reports::Document& narrow = print("Dy4", 22, 9.32);
  EXPECT_EQ(column(narrow, "Field2").size(), 6u);
  EXPECT_DOUBLE_EQ(narrow.margins.left, 0.5 * 1440 / 2.54);
  const reports::Document& wide = print("Dy4", 24.1, 9.32);
  EXPECT_EQ(wide.margins.left, 1200);
  EXPECT_EQ(wide.margins.right, 1200);
  const reports::Document& a4 = print("Dy4");
  EXPECT_EQ(a4.margins.top, 500);
  EXPECT_EQ(column(a4, "Field2").size(), 27u);
}

}  // namespace
