// Print routing by kind and the sales print setting, the print-date dialog
// of the administrator, NewAdd and the gift-due alarm on the test clock.
#include "document_fixture.h"

namespace doctest {
namespace {

class ToolbarTest : public DocumentTest {
 protected:
  // Marks the window's document as saved under a number.
  void saved(frmStoreUpList& f) { f.labListNumber.setCaption("XS200912150001"); }
};

TEST_F(ToolbarTest, PrintRefusesAnUnsavedDocument) {
  // Kind 4 is the sale window; with no list number the print is refused.
  auto& f = kind(4);
  desk.expectMsgBox("没有信息，不能打印！", "提示", ui::vbInformation);
  drv.clickButton(f.Toolbar1, "Print");
}

TEST_F(ToolbarTest, TheAdministratorPicksThePrintDateOthersPrintWithNone) {
  auto& f = kind(0);
  saved(f);
  f.txtProviderName.setText("华阳医药");
  // Command1 of the print-date dialog accepts the proposed date.
  desk.onModal("frmModiPrintTime", [&](ui::Form& w) { drv.click(*w.control("Command1")); });
  drv.clickButton(f.Toolbar1, "Print");
  EXPECT_EQ(ctx.PrintDate.rfind("打印日期:", 0), 0u);
  EXPECT_EQ(ctx.PrintTitle, "采购入库单");
  EXPECT_EQ(ctx.PrintPartner, "华阳医药");
  // A purchase kind prints from source 0; the sale test below expects source 1.
  EXPECT_EQ(ctx.PrintSource, 0);
  // After logging in as another user, the print runs with no date dialog and an empty date.
  loginAs("王五", std::string(85, '1'));
  drv.clickButton(f.Toolbar1, "Print");
  EXPECT_EQ(ctx.PrintDate, "");
}

TEST_F(ToolbarTest, ASaleAsksWhatToPrintInMode2) {
  ctx.SalesPrintMode = 2;
  auto& f = kind(4);
  saved(f);
  const std::pair<int, int> answers[] = {{0, 0}, {3, 3}};
  for (const auto& [check1, choice] : answers) {
    // check1 is captured by an explicit initializer because a structured binding cannot be
    // captured directly before C++20.
    desk.onModal("frmPrintSelect", [&, check1 = check1](ui::Form& w) {
      if (check1 == 0) {
        drv.click(*w.control("Command2"));
        return;
      }
      drv.click(*w.control("Check1"));
      drv.click(*w.control("Check2"));
      drv.click(*w.control("Command1"));
    });
    // Reset before each print so that a value left from the previous answer cannot pass.
    ctx.PrintChoice = -1;
    f.PrintList();
    EXPECT_EQ(ctx.PrintChoice, choice);
  }
  EXPECT_EQ(ctx.PrintSource, 1);
  EXPECT_EQ(ctx.PrintTitle, "销售出库单");
}

TEST_F(ToolbarTest, NewAddOpensAFreshDocumentOfTheSameKind) {
  auto& f = kind(0);
  // NewAdd is enabled by hand so the click reaches it; the fresh window starts unnumbered with the
  // button disabled again.
  f.Toolbar1.button("NewAdd").setEnabled(true);
  saved(f);
  drv.clickButton(f.Toolbar1, "NewAdd");
  auto& g = ctx.forms().instance<frmStoreUpList>("frmStoreUpListIn");
  EXPECT_TRUE(g.loaded());
  EXPECT_EQ(g.labListNumber.caption(), "");
  EXPECT_FALSE(g.Toolbar1.button("NewAdd").enabled());
}

// The multi-kind window comes back as it always runs: modal, owned by no window.
TEST_F(ToolbarTest, NewAddShowsTheMultiKindWindowAgainModally) {
  ctx.ListMode = app::listmode::kPurchaseReturn;
  bool again = false;
  // The handlers run in order: the first serves the opening show and the second the window NewAdd
  // brings back.
  desk.onModal<frmStoreUpList>("frmStoreUpListAdd", [&](frmStoreUpList& f) {
    f.Toolbar1.button("NewAdd").setEnabled(true);
    saved(f);
    drv.clickButton(f.Toolbar1, "NewAdd");
  });
  desk.onModal<frmStoreUpList>("frmStoreUpListAdd", [&](frmStoreUpList& g) {
    again = true;
    EXPECT_EQ(g.owner(), nullptr);
    EXPECT_EQ(g.caption(), "采购退货单");
    EXPECT_EQ(g.labListNumber.caption(), "");
    drv.close(g);
  });
  ctx.forms().instance("frmStoreUpListAdd").show(ui::Modal);
  EXPECT_TRUE(again);
  EXPECT_FALSE(ctx.forms().isLoaded("frmStoreUpListAdd"));
}

TEST_F(ToolbarTest, TheGiftAlarmBlinksWhileTheTallyReachesTheThreshold) {
  customer("103", "lkh", "老客户", "预售价一", "开票", "300", "1000");
  ledger("XS200912010001", "1001", "B1", "-5", "-500", "103", "2009年12月", "-500");
  ledger("XS200912010001", "1001", "B1", "-1", "-100", "103", "2009年12月", "-500");
  ledger("XS200912020001", "1001", "B1", "-2", "-200", "103", "2009年12月", "-200");
  ledger("XS200911010001", "1001", "B1", "-1", "-50", "103", "2009年11月", "-50");
  // Marking the November sale as counted by a gift document keeps its 50 out of the untallied 700.
  db().exec("update instore set reserve2='ZP200911300001',operdate='2009-11-01' where listnumber='XS200911010001'");
  auto& f = kind(4);
  partner(f, "103");
  // 500 + 200 untallied (one amount per document) + 300 carried: 1000 is due.
  EXPECT_EQ(ctx.TallyUncounted, "700.00");
  EXPECT_EQ(ctx.TallyCarried, "300.00");
  EXPECT_EQ(ctx.TallyLimit, "1000.00");
  EXPECT_TRUE(f.Timer1.running());
  const bool before = f.Picture2.visible();
  desk.advanceMs(500);
  EXPECT_NE(f.Picture2.visible(), before);
  // The two pictures alternate on each 500 ms tick and are back in step after a full second.
  EXPECT_NE(f.Picture2.visible(), f.Picture3.visible());
  desk.advanceMs(500);
  EXPECT_EQ(f.Picture2.visible(), before);

  // Carrying 299.99 makes 999.99, just under the 1000 threshold, so the alarm stops with Picture2
  // left shown.
  db().exec("update customer set reserve2='299.99' where providernumber='103'");
  drv.retype(f.txtProvider, "103\r");
  EXPECT_FALSE(f.Timer1.running());
  EXPECT_TRUE(f.Picture2.visible());
  EXPECT_FALSE(f.Picture3.visible());
  // These totals add every line rather than one per document: the year is 500+100+200+50=850 and
  // December is 500+100+200=800.
  EXPECT_EQ(f.Label8.caption(), "客户名称：老客户 本年总金额：850.00元 本月总金额：800.00元");
}

TEST_F(ToolbarTest, APurchaseKindRunsNoGiftTest) {
  auto& f = kind(0);
  // A marker value that would be overwritten if any gift test ran.
  ctx.TallyLimit = "unchanged";
  f.TjCash("华阳医药");
  EXPECT_EQ(ctx.TallyLimit, "unchanged");
  EXPECT_FALSE(f.Timer1.running());
}

}  // namespace
}  // namespace doctest
