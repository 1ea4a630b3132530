// The print-choice and print-date dialogs and the values they leave.
#include <gtest/gtest.h>

#include <string>

#include "printing/frmModiPrintTime.h"
#include "printing/frmPrintSelect.h"
#include "printing/register.h"
#include "support/app_fixture.h"

namespace {

using printing::frmModiPrintTime;
using printing::frmPrintSelect;

class PrintDialogsTest : public testsupport::AppTest {
 protected:
  PrintDialogsTest() {
    // RegisterWindows supplies both dialogs. The fixed clock sets the time the date dialog offers.
    printing::RegisterWindows(ctx.forms());
    desk.setNow(ui::DateTime{2009, 12, 15, 14, 5, 9, 0});
  }

  // Shows the choice dialog modally; act ticks boxes and closes it.
  void choose(const std::function<void(frmPrintSelect&)>& act) {
    desk.onModal<frmPrintSelect>("frmPrintSelect", act);
    ctx.forms().get("frmPrintSelect").show(ui::Modal);
  }
};

// One tick gives choice 1 or 2 by box, and both ticks give 3. The dialog unloads after a valid
// choice.
TEST_F(PrintDialogsTest, ChoiceFollowsTheTickedBoxes) {
  struct Case {
    bool sales, stockOut;
    int choice;
  };
  for (const Case c : {Case{true, false, 1}, Case{false, true, 2}, Case{true, true, 3}}) {
    ctx.PrintChoice = -1;
    choose([&](frmPrintSelect& f) {
      // Boxes ticked on an earlier opening are cleared, because each opening starts a freshly
      // loaded dialog.
      EXPECT_FALSE(f.Check1.checked());  // unticked at every opening
      EXPECT_FALSE(f.Check2.checked());
      if (c.sales) drv.tick(f.Check1);
      if (c.stockOut) drv.tick(f.Check2);
      drv.click(f.Command1);
    });
    EXPECT_EQ(ctx.PrintChoice, c.choice) << c.sales << c.stockOut;
    EXPECT_FALSE(ctx.forms().isLoaded("frmPrintSelect"));
  }
}

// With no box ticked, confirming shows the message and keeps the dialog visible with PrintChoice
// untouched. A later valid choice still closes it.
TEST_F(PrintDialogsTest, PrintingWithNoBoxTickedIsRefusedAndTheDialogStays) {
  ctx.PrintChoice = 3;
  choose([&](frmPrintSelect& f) {
    desk.expectMsgBox("请选择打印报表!", "提示", ui::vbInformation);
    drv.click(f.Command1);
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(ctx.PrintChoice, 3);
    drv.tick(f.Check2);
    drv.click(f.Command1);
  });
  EXPECT_EQ(ctx.PrintChoice, 2);
}

// Quit sets PrintChoice to 0 even with a box ticked and a previous choice of 1.
TEST_F(PrintDialogsTest, QuitChoosesNothingWhateverIsTicked) {
  ctx.PrintChoice = 1;
  choose([&](frmPrintSelect& f) {
    EXPECT_EQ(f.caption(), "报表打印选择");
    EXPECT_FALSE(f.controlBox());
    EXPECT_EQ(f.Check1.caption(), "打印销售单");
    EXPECT_EQ(f.Check2.caption(), "打印出库单");
    drv.tick(f.Check1);
    drv.click(f.Command2);
  });
  EXPECT_EQ(ctx.PrintChoice, 0);
}

// The dialog offers the clock time as yyyy-mm-dd hh:mm:ss. Confirming stores the trimmed text
// behind the print-date prefix.
TEST_F(PrintDialogsTest, DateDialogOffersNowAndConfirmsTheTrimmedText) {
  std::string offered;
  desk.onModal<frmModiPrintTime>("frmModiPrintTime", [&](frmModiPrintTime& f) {
    EXPECT_EQ(f.caption(), "打印日期");
    EXPECT_FALSE(f.controlBox());
    EXPECT_EQ(f.Label1.caption(), "当前打印时间");
    EXPECT_TRUE(f.Label1.font().bold);
    offered = f.Text1.text();
    drv.retype(f.Text1, "  2009-12-01 08:30:00 ");
    drv.click(f.Command1);
  });
  ctx.forms().get("frmModiPrintTime").show(ui::Modal);
  EXPECT_EQ(offered, "2009-12-15 14:05:09");
  EXPECT_EQ(ctx.PrintDate, "打印日期:2009-12-01 08:30:00");
  EXPECT_FALSE(ctx.forms().isLoaded("frmModiPrintTime"));
}

// Cancel clears PrintDate entirely. Confirming blank text stores the prefix alone, which is not
// the same as empty.
TEST_F(PrintDialogsTest, DateDialogCancelClearsAndAnEmptiedTextKeepsThePrefixAlone) {
  ctx.PrintDate = "打印日期:2009-01-01";
  desk.onModal<frmModiPrintTime>("frmModiPrintTime", [&](frmModiPrintTime& f) { drv.click(f.Command2); });
  ctx.forms().get("frmModiPrintTime").show(ui::Modal);
  EXPECT_EQ(ctx.PrintDate, "");

  desk.onModal<frmModiPrintTime>("frmModiPrintTime", [&](frmModiPrintTime& f) {
    drv.retype(f.Text1, "   ");
    drv.click(f.Command1);
  });
  ctx.forms().get("frmModiPrintTime").show(ui::Modal);
  EXPECT_EQ(ctx.PrintDate, "打印日期:");
}

}  // namespace
