/*
 * Tests the customer-name dialog that print format 7 opens before the stock list prints. The
 * dialog is preloaded with PrintPartner. Confirming stores the trimmed text back into
 * PrintPartner, unloads the dialog, and the preview's partner line uses the new name. Another test
 * shows the dialog runs before the printer message, and other formats skip the dialog entirely.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/printdispatch.h"
#include "printing/frmCustomerName.h"
#include "printing/register.h"
#include "support/app_fixture.h"

namespace {

using printing::frmCustomerName;

// The fixture registers layouts into its own registry, which the tests pass to PrintStockList
// explicitly.
class CustomerNameTest : public testsupport::AppTest {
 protected:
  CustomerNameTest() {
    ctx.forms().add<frmCustomerName>("frmCustomerName");
    printing::RegisterLayouts(layouts);
    ctx.PrintFormat = 7;
    ctx.PrintPartner = "城东诊所";
  }
  app::LayoutRegistry layouts;
};

TEST_F(CustomerNameTest, DialogIsDesignedWithOneButtonAndNoCloseBox) {
  auto& f = ctx.forms().get<frmCustomerName>("frmCustomerName");
  EXPECT_EQ(f.caption(), "输入客户名称");
  EXPECT_FALSE(f.controlBox());
  EXPECT_EQ(f.startUpPosition(), ui::spCenterScreen);
  EXPECT_EQ(f.width(), 4680);
  EXPECT_EQ(f.height(), 2130);
  EXPECT_EQ(f.Label1.caption(), "客户名称");
  EXPECT_EQ(f.Command1.caption(), "确认");
  EXPECT_EQ(f.Text1.text(), "城东诊所");
}

TEST_F(CustomerNameTest, FormatSevenPrintsTheTrimmedNameConfirmedInTheDialog) {
  std::string offered;
  desk.onModal<frmCustomerName>("frmCustomerName", [&](frmCustomerName& f) {
    offered = f.Text1.text();
    drv.retype(f.Text1, "  城西卫生院 ");
    drv.click(f.Command1);
  });
  app::PrintStockList(ctx, layouts);
  EXPECT_EQ(offered, "城东诊所");
  EXPECT_EQ(ctx.PrintPartner, "城西卫生院");
  EXPECT_FALSE(ctx.forms().isLoaded("frmCustomerName"));
  ASSERT_EQ(out.previewed.size(), 1u);
  EXPECT_EQ(out.previewed[0].pages.at(0).find("LabProvider")->text, "购买单位:城西卫生院");
}

// The modal is confirmed unchanged, so PrintPartner stays as offered. The printer message then
// follows, and the shown list records the dialog first. A preview is still produced after the
// message.
TEST_F(CustomerNameTest, DialogComesBeforeThePrinterMessage) {
  ctx.PrinterName = "Missing Printer";
  desk.onModal<frmCustomerName>("frmCustomerName", [&](frmCustomerName& f) { drv.click(f.Command1); });
  desk.expectMsgBox("打印机设置不正确！", "提示", ui::vbCritical);
  app::PrintStockList(ctx, layouts);
  ASSERT_EQ(desk.shown().size(), 2u);
  EXPECT_EQ(desk.shown()[0].kind, ui::testing::Shown::Modal);
  EXPECT_EQ(desk.shown()[1].kind, ui::testing::Shown::MsgBox);
  EXPECT_EQ(ctx.PrintPartner, "城东诊所");
  EXPECT_EQ(out.previewed.size(), 1u);
}

// Format 1 prints with nothing shown, so only format 7 opens the dialog.
TEST_F(CustomerNameTest, OtherFormatsDoNotAskForTheName) {
  ctx.PrintFormat = 1;
  app::PrintStockList(ctx, layouts);
  EXPECT_TRUE(desk.shown().empty());
  EXPECT_EQ(out.previewed.size(), 1u);
}

}  // namespace
