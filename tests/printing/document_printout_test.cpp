// The stock-document layouts read from stand-in document windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/printdispatch.h"
#include "printing/register.h"
#include "stand_ins.h"
#include "support/app_fixture.h"

namespace {

using printtest::StockWindow;

const std::vector<std::string> kHeadings{"",         "商品检索", "商品名称", "规格含量", "生产厂家",
                                         "单位",     "批准文号", "生产批号", "有效期至", "数量",
                                         "单价",     "金额",     "仓库",     "货位"};

std::vector<std::string> line(const std::string& goods, const std::string& quantity, const std::string& price,
                              const std::string& amount) {
  return {"", goods, "药" + goods, "10片", "制药厂", "盒", "国药准字H1", "B1", "2011-01-01",
          quantity, price, amount, "主库", "A1"};
}

class DocumentPrintoutTest : public testsupport::AppTest {
 protected:
  DocumentPrintoutTest() {
    ctx.forms().add<StockWindow>("frmStoreUpListIn");
    ctx.forms().add<StockWindow>("frmStoreUpListOut");
    ctx.forms().add<StockWindow>("frmStoreUpListAdd");
    printing::RegisterLayouts(ctx.layouts);
    ctx.CompanyName = "康宁药店";
    ctx.CompanyTele = "8123456";
    ctx.MarginLeft = "0.5";
    ctx.MarginRight = "0.5";
    ctx.MarginTop = "1";
    ctx.MarginBottom = "1";
    ctx.TitleLeft = "5";
    ctx.FontSize = "9";
    desk.setNow(ui::DateTime{2009, 12, 15, 10, 20, 30, 0});
    db().exec("insert into provider(providername, liaitele) values ('华东医药', ' 0571-1 ')");
    db().exec("insert into customer(providername, liaitele, reserve1) values ('城东诊所', ' 8765 ', ' 月结 ')");
  }

  StockWindow& window(int printSource, const std::string& title, const std::string& partner,
                      const std::vector<std::vector<std::string>>& lines, const std::string& total) {
    static const char* const names[] = {"frmStoreUpListIn", "frmStoreUpListOut", "frmStoreUpListAdd"};
    ctx.PrintSource = printSource;
    ctx.PrintTitle = title;
    auto& f = ctx.forms().get<StockWindow>(names[printSource]);
    printtest::FillGrid(f.mshResult, kHeadings, lines);
    f.labListNumber.setCaption("CG200912150001");
    f.labMakeList.setCaption("管理员");
    f.comStockUpMan.setText("张三");
    f.txtProviderName.setText(partner);
    f.txtTotalPayMoney.setText(total);
    return f;
  }

  const reports::Document& print(const char* layout) {
    ctx.layouts.create(layout, ctx)->show(out);
    return out.previewed.back();
  }

  static std::vector<std::string> column(const reports::Document& doc, const std::string& field) {
    std::vector<std::string> out;
    for (const auto& page : doc.pages)
      for (const reports::Item* item : page.findAll(field)) out.push_back(item->text);
    return out;
  }
};

TEST_F(DocumentPrintoutTest, PurchaseCardPrintsHeadingsThenSortedLinesAsTypedAndTheTotal) {
  StockWindow& f = window(0, "采购入库单", "华东医药",
                          {line("2", "2", "3.5", "7"), line("00123", "1", "1", "1"), line("10", "3", "2", "6")},
                          "14");
  const reports::Document& doc = print("actPurchaseCard");
  ASSERT_EQ(doc.pages.size(), 1u);
  const reports::Page& page = doc.pages[0];
  EXPECT_EQ(page.find("labTitle")->text, "康宁药店入库单");
  EXPECT_EQ(page.find("Label23")->text, "联系电话:8123456");
  EXPECT_EQ(page.find("labPrint")->text, "打印日期:2009-12-15 10:20:30");
  EXPECT_EQ(page.find("labListNumber")->text, "单据编号:CG200912150001");
  EXPECT_EQ(page.find("LabProvider")->text, "供货单位:华东医药( 0571-1 )");
  EXPECT_EQ(page.find("Label22")->text, "附加说明:");
  // Numbers sort as numbers; 00123 keeps its zeros.
  EXPECT_EQ(column(doc, "Field1"), (std::vector<std::string>{"商品检索", "2", "10", "00123"}));
  EXPECT_EQ(column(doc, "Field11"), (std::vector<std::string>{"金额", "7.00", "6.00", "1.00"}));
  EXPECT_EQ(column(doc, "Field9"), (std::vector<std::string>{"数量", "2", "3", "1"}));
  EXPECT_EQ(f.mshResult.textMatrix(3, 1), "00123");  // the window keeps the new order
  EXPECT_EQ(page.find("Label21")->text, "本单合计:壹拾肆元(￥14.00)");
  EXPECT_EQ(page.find("Label15")->text, "制单:管理员");
  EXPECT_EQ(page.find("Label16")->text, "业务员:张三");
  EXPECT_EQ(doc.margins.left, 0.5 * 1440 / 2.54);
  EXPECT_EQ(doc.margins.top, 1440 / 2.54);
  EXPECT_EQ(page.find("labTitle")->left, doc.margins.left + 5 * 1440 / 2.54);
  EXPECT_EQ(page.findAll("Field2").front()->font.size, 9);
  EXPECT_EQ(page.find("labTitle")->font.size, 15);
  // Line frames 490 apart, 500 high.
  const auto frames = page.findAll("Shape4");
  ASSERT_EQ(frames.size(), 4u);
  EXPECT_NEAR(frames[1]->top - frames[0]->top, 490, 1e-6);
  EXPECT_EQ(frames[0]->height, 500);
  EXPECT_EQ(ctx.layouts.create("actPurchaseCard", ctx)->tools().size(), 0u);
  EXPECT_EQ(out.previewed.size(), 1u);
}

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
    EXPECT_EQ(column(doc, "Field1").size(), static_cast<std::size_t>(c.lines) + 1) << c.lines;
    EXPECT_EQ(column(doc, "Field1").back(), std::to_string(c.lines));
    EXPECT_EQ(column(doc, "Label21"),
              (std::vector<std::string>{"本单合计:" + std::string(c.capital) + "(￥" +
                                        (c.lines == 100 ? "-50.05" : c.lines == 30 ? "1234.50" : "123456789.12") +
                                        ")"}));
    EXPECT_EQ(doc.pages.back().find("Label19")->text, "记帐(盖章):");
    for (std::size_t p = 1; p < doc.pages.size(); ++p) {
      EXPECT_EQ(doc.pages[p].find("labTitle")->text, "康宁药店入库单");
      EXPECT_NE(doc.pages[p].findAll("Field1").front()->text, "商品检索");
    }
  }
}

TEST_F(DocumentPrintoutTest, DispatchPicksTheRegisteredLayoutByFormatAndMode) {
  window(0, "采购入库单", "华东医药", {line("1", "1", "1", "1")}, "1");
  ctx.PrintFormat = 0;
  ctx.SystemMode = 0;
  app::PrintStockList(ctx);
  ASSERT_EQ(out.previewed.size(), 1u);
  EXPECT_EQ(out.previewed.back().pages.at(0).find("labTitle")->text, "康宁药店入库单");
  EXPECT_NE(out.previewed.back().pages.at(0).find("Shape4"), nullptr);
}

}  // namespace
