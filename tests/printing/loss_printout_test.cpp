// The loss/overflow and gift printout read from stand-in windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printing/register.h"
#include "stand_ins.h"
#include "support/app_fixture.h"

namespace {

using printtest::LossWindow;

// The grid has 11 columns with a blank column 0, so goods is column 1 and the columns with set
// widths are 1..10.
const std::vector<std::string> kHeadings{"",         "商品检索", "商品名称", "规格含量", "生产厂家", "单位",
                                         "生产批号", "有效期至", "溢损数量", "平均进价", "金额"};

std::vector<std::string> line(const std::string& goods, const std::string& name) {
  return {"", goods, name, "10片", "制药厂", "盒", "B1", "2011-01-01", "2", "3.5", "7.00"};
}

// One LossWindow class serves both the loss window and the gift window; StoreScanFrom decides
// which one prints.
class LossPrintoutTest : public testsupport::AppTest {
 protected:
  LossPrintoutTest() {
    ctx.forms().add<LossWindow>("frmFrugLoss");
    ctx.forms().add<LossWindow>("frmZpListAdd");
    printing::RegisterLayouts(ctx.layouts);
    ctx.CompanyName = "康宁药店";
    ctx.CompanyTele = "8123456";
    desk.setNow(ui::DateTime{2009, 12, 15, 10, 20, 30, 0});
  }

  // Tests use storeScanFrom 1 for the loss document and 3 for the gift document. Both windows get
  // the same three unsorted rows.
  LossWindow& window(const char* name, int storeScanFrom) {
    ctx.StoreScanFrom = storeScanFrom;
    auto& f = ctx.forms().get<LossWindow>(name);
    printtest::FillGrid(f.mshResult, kHeadings, {line("2", "乙"), line("10", "癸"), line("1", "甲")});
    // Each field starts at the previous start plus its width plus 60. For example 0 + 800 + 60
    // gives 860, and 860 + 1570 + 60 gives 2490. Each divider sits 30 before the next field, e.g.
    // 830.
    const int widths[] = {800, 1570, 1250, 1900, 500, 1000, 1000, 800, 800, 800};
    for (int k = 1; k <= 10; ++k) f.mshResult.setColWidth(k, widths[k - 1]);
    f.labListNumber.setCaption("YS200912150001");
    f.labMakeList.setCaption("管理员");
    f.txtProviderName.setText("城东诊所");
    f.txtAddDesReason.setText("节日赠送");
    return f;
  }

  const reports::Document& print() {
    auto layout = ctx.layouts.create("actReportLoss", ctx);
    layout->show(out);
    return out.previewed.back();
  }

  static std::vector<std::string> column(const reports::Document& doc, const std::string& field) {
    std::vector<std::string> out;
    for (const auto& page : doc.pages)
      for (const reports::Item* item : page.findAll(field)) out.push_back(item->text);
    return out;
  }
};

TEST_F(LossPrintoutTest, LossDocumentPrintsHeadingsThenLinesByGoodsNumberAndTheMaker) {
  LossWindow& f = window("frmFrugLoss", 1);
  const reports::Document& doc = print();
  const reports::Page& page = doc.pages.at(0);
  EXPECT_EQ(page.find("labTitle")->text, "康宁药店商品溢损单");
  EXPECT_EQ(page.find("Label23")->text, "联系电话:8123456");
  EXPECT_EQ(page.find("labPrint")->text, "打印日期:2009-12-15 10:20:30");
  EXPECT_EQ(page.find("labListNumber")->text, "单据编号:YS200912150001");
  // The loss document leaves the supplier empty even though txtProviderName is set; only the gift
  // document prints that text.
  EXPECT_EQ(page.find("LabProvider")->text, "供货单位:");
  EXPECT_EQ(page.find("Label22")->text, "附加说明:");
  EXPECT_EQ(page.find("Label15")->text, "制单:管理员");
  EXPECT_EQ(column(doc, "Field1"), (std::vector<std::string>{"商品检索", "1", "2", "10"}));
  EXPECT_EQ(column(doc, "Field2"), (std::vector<std::string>{"商品名称", "甲", "乙", "癸"}));
  EXPECT_EQ(f.mshResult.textMatrix(1, 1), "1");  // the window keeps the new order
  // The margins are fixed twip values here; the fixture sets no cm margins for this layout.
  EXPECT_EQ(doc.margins.left, 400);
  EXPECT_EQ(doc.margins.top, 1200);
}

TEST_F(LossPrintoutTest, ColumnsFollowTheGridWidthsSixtyTwipsApart) {
  window("frmFrugLoss", 1);
  const reports::Page& page = print().pages.at(0);
  const double fields[] = {0, 860, 2490, 3800, 5760, 6320, 7380, 8440, 9300, 10160};
  const double dividers[] = {830, 2460, 3770, 5730, 6290, 7350, 8410, 9270, 10130};
  const double left = 400;  // margin
  for (int k = 1; k <= 10; ++k)
    EXPECT_EQ(page.find("Field" + std::to_string(k))->left, left + fields[k - 1]) << k;
  for (int k = 1; k <= 9; ++k) {
    const reports::Item* d = page.find("Line" + std::to_string(k));
    EXPECT_EQ(d->x1, left + dividers[k - 1]) << k;
    EXPECT_EQ(d->x2, left + dividers[k - 1]) << k;
  }
  EXPECT_EQ(page.find("Line14")->x1, left + 11055);
}

// The gift document prints the customer from txtProviderName and the note from txtAddDesReason. It
// prints the maker caption without the maker's name.
TEST_F(LossPrintoutTest, GiftDocumentPrintsCustomerAndNoteButNoMaker) {
  window("frmZpListAdd", 3);
  const reports::Page& page = print().pages.at(0);
  EXPECT_EQ(page.find("labTitle")->text, "康宁药店赠品单");
  EXPECT_EQ(page.find("LabProvider")->text, "客户单位：城东诊所");
  EXPECT_EQ(page.find("Label22")->text, "附加说明：节日赠送");
  EXPECT_EQ(page.find("Label15")->text, "制单:");
}

// Forty lines force a second page. The title repeats on every page, the heading row appears only
// on the first, and the signature row appears only on the last.
TEST_F(LossPrintoutTest, HeadingsPrintOnTheFirstPageOnlyAndTheHeaderOnEvery) {
  LossWindow& f = window("frmFrugLoss", 1);
  std::vector<std::vector<std::string>> lines;
  for (int k = 1; k <= 40; ++k) lines.push_back(line(std::to_string(k), "药" + std::to_string(k)));
  printtest::FillGrid(f.mshResult, kHeadings, lines);
  const reports::Document& doc = print();
  ASSERT_GE(doc.pages.size(), 2u);
  for (const auto& page : doc.pages) EXPECT_EQ(page.find("labTitle")->text, "康宁药店商品溢损单");
  EXPECT_EQ(doc.pages[0].findAll("Field1").front()->text, "商品检索");
  EXPECT_NE(doc.pages[1].findAll("Field1").front()->text, "商品检索");
  EXPECT_EQ(column(doc, "Field1").size(), 41u);
  EXPECT_EQ(doc.pages.back().find("Label19")->text, "记帐(盖章):");
  EXPECT_EQ(doc.pages[0].find("Label19"), nullptr);
}

}  // namespace
