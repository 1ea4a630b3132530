// The till receipt: four line blocks and a subtotal to a page, then the
// amount settled and the cash and change of this sale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document_fixture.h"
#include "documents/frmCash.h"

namespace {

using doctest_print::DocumentPrintoutTest;
using doctest_print::line;
using printtest::StockWindow;

class TillReceiptTest : public DocumentPrintoutTest {
 protected:
  TillReceiptTest() {
    ctx.forms().add<documents::frmCash>("frmCash");
    ctx.FootNote1 = "谢谢惠顾";
    ctx.FootNote2 = "药品售出概不退换";
  }
  documents::frmCash& cash() { return ctx.forms().instance<documents::frmCash>("frmCash"); }

  // How many of the named item each page holds.
  static std::vector<std::size_t> perPage(const reports::Document& doc, const char* name) {
    std::vector<std::size_t> out;
    for (const auto& page : doc.pages) out.push_back(page.findAll(name).size());
    return out;
  }
};

// On a till roll (here 20 cm of it) the page breaks come from the receipt
// itself, not from the paper's height.
TEST_F(TillReceiptTest, FourLinesAPageEachClosedByItsSubtotal) {
  struct Case {
    int lines;
    std::vector<std::size_t> blocks, summaries;
    std::vector<std::string> subtotals;
  } cases[] = {
      {0, {0}, {1}, {"小计(大写): "}},
      {4, {4}, {1}, {"小计(大写):肆元"}},
      {5, {4, 1}, {1, 1}, {"小计(大写):肆元", "小计(大写):壹元"}},
      {30, {4, 4, 4, 4, 4, 4, 4, 2}, {1, 1, 1, 1, 1, 1, 1, 1}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    window(1, "销售出库单", "城东诊所", lines(c.lines, "1"), "");
    const reports::Document& doc = print("Dy5", 5.5, 20);
    EXPECT_EQ(perPage(doc, "labPm"), c.blocks);
    EXPECT_EQ(perPage(doc, "Label21"), c.summaries);
    if (!c.subtotals.empty()) EXPECT_EQ(column(doc, "Label21"), c.subtotals);
    // Every page has the header; the footer follows the last subtotal only.
    EXPECT_EQ(perPage(doc, "labTitle"), std::vector<std::size_t>(c.blocks.size(), 1));
    EXPECT_EQ(column(doc, "Label24").size(), 1u);
    EXPECT_NE(doc.pages.back().find("Label24"), nullptr);
    // The line held back by a page's subtotal opens the next page.
    if (c.lines == 5) EXPECT_EQ(doc.pages[1].find("labPm")->text, "品名:药5     ");
  }
  window(1, "销售出库单", "城东诊所", {}, "");
  EXPECT_EQ(print("Dy5").pages.at(0).find("Label23")->text, "￥.00");
}

TEST_F(TillReceiptTest, LineTextsAreCutOrFilledAndTheSubtotalAddsTheAmounts) {
  auto l = line("1", "3", "1234.567", "12345.67");
  l[2] = "复方甘草片九个字的";
  l[3] = "10片";
  l[4] = "华北制药股份有限公司";
  l[8] = "2011-11-30";
  auto small = line("2", "1", "0.5", "0.5");
  window(1, "商品销售单", "城东诊所", {l, small}, "");
  const reports::Document& doc = print("Dy5", 5.5, 11.6);
  const reports::Page& page = doc.pages.at(0);
  EXPECT_EQ(page.find("labPm")->text, "品名:复方甘草片九个");
  EXPECT_EQ(page.find("labGg")->text, "规格:10片   ");
  EXPECT_EQ(page.find("labScqy")->text, "产地:华北制药股份有");
  EXPECT_EQ(page.find("labPh")->text, "批号:B1     ");
  EXPECT_EQ(page.find("labYxqz")->text, "有效期:2011-11");
  EXPECT_EQ(page.find("labSl")->text, "数量:3");
  EXPECT_EQ(page.find("labDj")->text, "单价:1234.57");
  EXPECT_EQ(page.find("labJe")->text, "12345.6");
  EXPECT_EQ(page.findAll("labJe")[1]->text, "0.50   ");
  // The subtotal is that of the amounts, not of their cut texts.
  EXPECT_EQ(page.find("Label21")->text, "小计(大写):壹万贰仟叁佰肆拾陆元壹角柒分");
  EXPECT_EQ(page.find("Label23")->text, "￥12346.17");
  EXPECT_EQ(page.find("Label15")->text, "开票人:管理员");
  EXPECT_EQ(page.find("labTitle")->text, "康宁药店销售单");
  EXPECT_EQ(page.find("labPrint")->text, "打印日期:2009-12-15 10:20:30");
  EXPECT_EQ(page.find("labListNumber")->text, "单据编号:CG200912150001");
  EXPECT_EQ(page.find("LabProvider"), nullptr);
  EXPECT_EQ(page.find("labBz1")->text, "谢谢惠顾");
  EXPECT_EQ(page.find("labBz2")->text, "药品售出概不退换");
}

TEST_F(TillReceiptTest, CashAndChangeAreThoseConfirmedForThisSale) {
  StockWindow& f = window(1, "商品销售单", "城东诊所", lines(1, "80"), "");
  f.txtBalanceMoney.setText("80");
  cash().pCash = "100.00";
  cash().pZl = "20.00";
  cash().pListNumber = "CG200912150001";
  const reports::Page& own = print("Dy5").pages.at(0);
  EXPECT_EQ(own.find("Label24")->text, "实收金额(合计):￥80.00");
  EXPECT_EQ(own.find("Label25")->text, "现金:￥100.00");
  EXPECT_EQ(own.find("Label26")->text, "找零:￥20.00");
  // Another document, or a sale whose cash was never taken, shows none.
  cash().pListNumber = "XS200912150009";
  const reports::Page& other = print("Dy5").pages.at(0);
  EXPECT_EQ(other.find("Label25")->text, "现金:￥");
  EXPECT_EQ(other.find("Label26")->text, "找零:￥");
  f.txtBalanceMoney.setText("");
  EXPECT_EQ(print("Dy5").pages.at(0).find("Label24")->text, "实收金额(合计):￥");
}

TEST_F(TillReceiptTest, MarginsFromTheSettingsAndTheTitleKeptOnTheReceipt) {
  window(1, "销售出库单", "城东诊所", lines(1, "1"), "");
  ctx.TitleLeft = "0.2";
  const reports::Document& doc = print("Dy5", 5.5, 11.6);
  EXPECT_DOUBLE_EQ(doc.margins.left, 0.5 * 1440 / 2.54);
  EXPECT_DOUBLE_EQ(doc.margins.top, 1440 / 2.54);
  EXPECT_DOUBLE_EQ(doc.pages[0].find("labTitle")->left, doc.margins.left + 0.2 * 1440 / 2.54);
  // The wide forms' 5.5 cm would start past the receipt's 3018 twips.
  ctx.TitleLeft = "5.5";
  const reports::Document& wide = print("Dy5", 5.5, 11.6);
  const reports::Item* title = wide.pages[0].find("labTitle");
  EXPECT_NEAR(title->left + title->width - wide.margins.left, 5.5 * 1440 / 2.54 - 100, 1e-6);
}

}  // namespace
