/*
 * Tests for PrintStockList and PrinterExists. PrintStockList picks a layout from ctx.PrintFormat,
 * using SystemMode where the format alone does not decide; it then applies ctx.PrinterName and
 * ctx.PaperSize and previews the result. The fixture wraps each real layout so that it starts on
 * currentDevice, which lets a test tell whether dispatch replaced the printer. The out.installed
 * list is what PrinterExists checks against, out.previewed collects each preview, and desk.shown
 * records any message box or modal window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/printdispatch.h"
#include "printing/frmCustomerName.h"
#include "printing/register.h"
#include "support/app_fixture.h"
#include "ui/constants.h"

namespace {

// The program's layouts, each starting on currentDevice.
class PrintDispatchTest : public testsupport::AppTest {
 protected:
  PrintDispatchTest() {
    // The real layouts are registered into program. Each one is then re-added to layouts behind a
    // factory that overwrites deviceName before PrintStockList sees the layout. The name is
    // captured by value because the loop variable does not outlive the loop.
    printing::RegisterLayouts(program);
    for (const std::string& name : program.names())
      layouts.add(name, [this, name](app::AppContext& c) {
        auto layout = program.create(name, c);
        layout->printer().deviceName = currentDevice;
        return layout;
      });
    ctx.forms().add<printing::frmCustomerName>("frmCustomerName");
    // These are the two installed printers, and a paper size of 9 is the default for tests that
    // set none.
    out.installed = {"HP LaserJet 1020", "EPSON LQ-630K"};
    ctx.PaperSize = 9;
  }

  app::LayoutRegistry program, layouts;
  std::string currentDevice;  // the device a new layout starts with
};

// Format 0 is the only case where SystemMode decides the layout: mode 1 gives Dy2 and mode 0 gives
// actPurchaseCard. Formats 8 and -1 match no layout and preview nothing.
TEST_F(PrintDispatchTest, PrintFormatChoosesTheLayout) {
  struct Case {
    int format, mode;
    std::string layout;  // empty: nothing shown
  };
  const std::vector<Case> cases = {
      {0, 1, "Dy2"}, {0, 0, "actPurchaseCard"}, {1, 0, "Dy2"}, {2, 1, "Dy3"}, {3, 1, "Dy4"},
      {4, 1, "Dy5"}, {5, 1, "dy6"},  {6, 0, "Dy7"},  {7, 1, "Dy8"}, {8, 1, ""},     {-1, 1, ""},
  };
  // The customer-name window is answered by clicking Command1, so format 7 goes on to preview Dy8.
  desk.onModal<printing::frmCustomerName>("frmCustomerName",
                                          [&](printing::frmCustomerName& f) { drv.click(f.Command1); });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    out.previewed.clear();
    ctx.PrintFormat = c.format;
    ctx.SystemMode = c.mode;
    app::PrintStockList(ctx, layouts);
    if (c.layout.empty()) {
      EXPECT_TRUE(out.previewed.empty());
    } else {
      ASSERT_EQ(out.previewed.size(), 1u);
      EXPECT_EQ(out.previewed[0].title, c.layout);
    }
  }
  // Only format 7 asks for the customer name first.
  ASSERT_EQ(desk.shown().size(), 1u);
  // Exactly one dialog appears across all eleven cases, and it is that modal window.
  EXPECT_EQ(desk.shown()[0].kind, ui::testing::Shown::Modal);
}

// The name matches an installed printer exactly, so it is applied. Paper size 256 passes through
// unchanged, and no message appears.
TEST_F(PrintDispatchTest, InstalledPrinterAndPaperAreSetBeforeTheLayoutRuns) {
  ctx.PrintFormat = 2;
  ctx.PrinterName = "EPSON LQ-630K";
  ctx.PaperSize = 256;
  app::PrintStockList(ctx, layouts);
  ASSERT_EQ(out.previewed.size(), 1u);
  EXPECT_EQ(out.previewed[0].printerName, "EPSON LQ-630K");
  EXPECT_EQ(out.previewed[0].paperSize, 256);
  EXPECT_TRUE(desk.shown().empty());
}

// A name differing only in letter case counts as not installed. A critical box is shown, the
// layout keeps the device it started with, and paper size 1 is still applied.
TEST_F(PrintDispatchTest, PrinterNotInstalledIsReportedAndTheLayoutKeepsItsPrinter) {
  currentDevice = "HP LaserJet 1020";
  ctx.PrintFormat = 1;
  ctx.PrinterName = "epson lq-630k";  // differs only in letter case
  ctx.PaperSize = 1;
  desk.expectMsgBox("打印机设置不正确！", "提示", ui::vbCritical);
  app::PrintStockList(ctx, layouts);
  ASSERT_EQ(out.previewed.size(), 1u);
  EXPECT_EQ(out.previewed[0].printerName, "HP LaserJet 1020");
  EXPECT_EQ(out.previewed[0].paperSize, 1);
}

// With an empty name, no printer check is made even though none are installed. printerName stays
// the fixture's empty currentDevice, and paper size 0 comes out as 9.
TEST_F(PrintDispatchTest, EmptyPrinterNameUsesTheDefaultPrinterWithoutAsking) {
  out.installed.clear();
  ctx.PrintFormat = 3;
  ctx.PaperSize = 0;  // read as A4
  app::PrintStockList(ctx, layouts);
  ASSERT_EQ(out.previewed.size(), 1u);
  EXPECT_EQ(out.previewed[0].printerName, "");
  EXPECT_EQ(out.previewed[0].paperSize, 9);
  EXPECT_TRUE(desk.shown().empty());
}

// The comparison is sensitive to case and trailing spaces, an empty name never matches, and the
// result depends only on out.installed.
TEST_F(PrintDispatchTest, PrinterExistsComparesExactDeviceNames) {
  EXPECT_TRUE(app::PrinterExists(ctx, "HP LaserJet 1020"));
  EXPECT_FALSE(app::PrinterExists(ctx, "hp laserjet 1020"));
  EXPECT_FALSE(app::PrinterExists(ctx, "HP LaserJet 1020 "));
  EXPECT_FALSE(app::PrinterExists(ctx, ""));
  out.installed.clear();
  EXPECT_FALSE(app::PrinterExists(ctx, "HP LaserJet 1020"));
}

// With an empty registry, the layout chosen for format 4 cannot be found, so nothing is previewed
// and no message is shown.
TEST_F(PrintDispatchTest, LayoutNotYetRegisteredPrintsNothing) {
  ctx.PrintFormat = 4;
  app::PrintStockList(ctx, app::LayoutRegistry{});
  EXPECT_TRUE(out.previewed.empty());
  EXPECT_TRUE(desk.shown().empty());
}

}  // namespace
