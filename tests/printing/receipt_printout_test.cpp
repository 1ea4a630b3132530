// The receipt printout read from a stand-in receipt window, and its export.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/capital.h"
#include "printing/actSj.h"
#include "printing/register.h"
#include "stand_ins.h"
#include "support/app_fixture.h"

namespace {

using printtest::ReceiptWindow;

// Each test starts with the receipt window registered as "frmKsj" and filled, the layouts
// registered and the desk clock fixed, so the printout reads only the window's controls.
class ReceiptPrintoutTest : public testsupport::AppTest {
 protected:
  ReceiptPrintoutTest() {
    ctx.forms().add<ReceiptWindow>("frmKsj");
    printing::RegisterLayouts(ctx.layouts);
    // Margins and the title offset are centimetre strings; the margins test turns them into twips.
    ctx.MarginLeft = "0.45";
    ctx.MarginRight = "0.45";
    ctx.MarginTop = "0.089";
    ctx.MarginBottom = "0.089";
    ctx.TitleLeft = "5.5";
    // With the clock fixed, the print date reads 2009-12-15 10:20:30 in the header and in the
    // export.
    desk.setNow(ui::DateTime{2009, 12, 15, 10, 20, 30, 0});
    auto& f = ctx.forms().get<ReceiptWindow>("frmKsj");
    f.txtTitle.setText("康宁药店收据");
    f.Combo1.setText("城东诊所");
    f.labBh.setCaption("单据编号：SJ200912150001");
    f.labZdr.setCaption("制单人：管理员");
    // The total box holds the capital amount and then the figure; the layout puts "本单合计:" before
    // this text.
    f.txtHj.setText(app::MoneyToChinese(30.5) + "     ￥30.50");
    // Row 0 holds the headings and rows 1 and 2 the lines; the grid keeps name before summary, and
    // the printout swaps the two.
    printtest::FillGrid(f.mshResult, {"序号", "品名", "摘要", "数量", "单价", "金额"},
                        {{"1", "阿莫西林", "货款", "2", "10", "20.00"}, {"2", "板蓝根", "药费", "3", "3.5", "10.50"}});
  }
};

TEST_F(ReceiptPrintoutTest, PrintsTheWindowsLinesWithSummaryBeforeNameAndTheCapitalTotal) {
  // Showing previews the document, and out.previewed keeps each document shown.
  ctx.layouts.create("actSj", ctx)->show(out);
  ASSERT_EQ(out.previewed.size(), 1u);
  const reports::Document& doc = out.previewed[0];
  const reports::Page& page = doc.pages.at(0);
  EXPECT_EQ(page.find("labTitle")->text, "康宁药店收据");
  EXPECT_EQ(page.find("LabProvider")->text, "供货单位:城东诊所");
  EXPECT_EQ(page.find("labListNumber")->text, "单据编号：SJ200912150001");
  EXPECT_EQ(page.find("labPrint")->text, "打印日期:2009-12-15 10:20:30");
  EXPECT_EQ(page.find("Label15")->text, "制单人：管理员");
  EXPECT_EQ(page.find("Label21")->text, "本单合计:叁拾元伍角     ￥30.50");

  auto texts = [&](const char* field) {
    std::vector<std::string> v;
    for (const reports::Item* i : page.findAll(field)) v.push_back(i->text);
    return v;
  };
  // Only two values come back, because the heading row 0 is not printed.
  EXPECT_EQ(texts("Field6"), (std::vector<std::string>{"1", "2"}));  // no heading row
  EXPECT_EQ(texts("Field1"), (std::vector<std::string>{"货款", "药费"}));
  EXPECT_EQ(texts("Field2"), (std::vector<std::string>{"阿莫西林", "板蓝根"}));
  EXPECT_EQ(texts("Field5"), (std::vector<std::string>{"20.00", "10.50"}));
  // Measured from the left margin, the summary starts at 992 twips and the name at 4677, so the
  // summary prints first.
  const reports::Item* summary = page.findAll("Field1").front();
  EXPECT_EQ(summary->left - doc.margins.left, 992);
  EXPECT_EQ(page.findAll("Field2").front()->left - doc.margins.left, 4677);
}

TEST_F(ReceiptPrintoutTest, MarginsAndTitleComeFromTheSettingsInCentimetres) {
  ctx.TitleLeft = "0";
  auto layout = ctx.layouts.create("actSj", ctx);
  const reports::Document& doc = layout->run();
  // 0.45 cm × 1440 / 2.54 ≈ 255.1 twips, and the top margin of 0.089 cm gives about 50.5.
  EXPECT_NEAR(doc.margins.left, 255.1, 0.1);
  EXPECT_NEAR(doc.margins.top, 50.5, 0.1);
  // With TitleLeft at "0", the title starts exactly on the left margin.
  EXPECT_EQ(doc.pages.at(0).find("labTitle")->left, doc.margins.left);
}

TEST_F(ReceiptPrintoutTest, ExportKeepsTheWindowsColumnOrderAndPlacesTotalAndSignOffBelow) {
  reports::Sheet sheet;
  // The sheet is taken while the preview is still open, through the whilePreview hook; the cast
  // reaches exportSheet.
  out.whilePreview = [&](reports::Report& r) { sheet = static_cast<printing::actSj&>(r).exportSheet(); };
  ctx.layouts.create("actSj", ctx)->show(out);
  EXPECT_EQ(out.previewedTools, std::vector<std::string>{"导出Excel表"});
  EXPECT_EQ(sheet.text(1, 5), "康宁药店收据");
  EXPECT_EQ(sheet.text(2, 1), "打印日期:2009-12-15 10:20:30");
  EXPECT_EQ(sheet.text(2, 5), "单据编号：SJ200912150001");
  // Row 3 holds the headings in the grid's own order, with the lines in rows 4 and 5, the total in
  // row 6 and the sign-off in row 7.
  EXPECT_EQ(sheet.text(3, 2), "品名");
  EXPECT_EQ(sheet.text(4, 2), "阿莫西林");
  EXPECT_EQ(sheet.text(5, 3), "药费");
  EXPECT_EQ(sheet.text(6, 2), "本单合计:叁拾元伍角     ￥30.50");
  EXPECT_EQ(sheet.text(7, 1), "制单人：管理员");
  EXPECT_EQ(sheet.text(7, 9), "记帐(盖章):");
}

}  // namespace
