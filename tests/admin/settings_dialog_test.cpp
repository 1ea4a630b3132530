// The settings dialog: what it shows, the checks of its save, the row and the
// run-time values a save writes, the initialisation flag, the edition with
// the main window's tree, the printer setup and the previews.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "admin/frmOtherSet.h"
#include "admin/frmPrinterSetup.h"
#include "admin/register_settings.h"
#include "app/frmLogin.h"
#include "app/frmQuenzar.h"
#include "app/settings.h"
#include "app/startup.h"
#include "documents/register.h"
#include "printing/register.h"
#include "reports/style.h"
#include "support/app_fixture.h"
#include "support/fault.h"

namespace {

using admin::frmOtherSet;
using admin::SelectedOption;

// Fixture for the settings dialog. The constructor registers the settings windows before any
// open(), installs two printers for the printer setup dialog to list, and loads the run-time
// values from the database as a start-up does.
class SettingsDialogTest : public testsupport::AppTest {
 protected:
  SettingsDialogTest() {
    admin::RegisterSettingsWindows(ctx.forms());
    out.installed = {"HP LaserJet", "Epson LQ"};
    startUpSettings();
  }

  // The run-time settings as the start-up reads them.
  void startUpSettings() {
    // LoadSettings fills ctx from the RemoveInstore row. SystemMode is set to 1 afterwards, so it
    // overrides whatever the row holds. The thousands-comma test calls this again to stand for a
    // restart.
    app::LoadSettings(db(), ctx);
    ctx.SystemMode = 1;
  }

  // Returns the named dialog instance and shows it modelessly, so the test keeps control and
  // drives it while it is open.
  frmOtherSet& open() {
    auto& f = ctx.forms().instance<frmOtherSet>("frmOtherSet");
    f.show(ui::Modeless);
    return f;
  }

  void save(frmOtherSet& f) {
    // The expectation is registered before the click because the box appears during the click. Any
    // other box or text fails the test.
    desk.expectMsgBox("设置完成(OK)", "提示", ui::vbInformation);
    drv.click(f.Command1);
  }

  // The column name is pasted into the SQL, so only the fixed names used by these tests are
  // passed. Most tests keep a single row; the save test adds a second one.
  std::string column(const std::string& name) { return db().scalar("select " + name + " from RemoveInstore"); }
  int rows(const char* table) { return std::stoi(db().scalar(std::string("select count(*) from ") + table)); }
  // Adds a row rather than replacing one, so the flag table test deletes first to keep one row.
  void setFlag(int flag) { db().exec("insert into initflag(flag) values(?)", {flag}); }
};

// With an empty table, opening inserts one row with pyjm 0 and an empty reserve1. The five boxes
// show 5, 10, 15, 30 and 50, which concatenate to "510153050". Command2 closes the dialog without
// saving.
TEST_F(SettingsDialogTest, EmptyTableGetsPyjmRowAndDefaultRates) {
  auto& f = open();
  EXPECT_EQ(rows("RemoveInstore"), 1);
  EXPECT_EQ(column("pyjm"), "0");
  EXPECT_EQ(column("reserve1"), "");
  EXPECT_EQ(f.txtPrice1.text() + f.txtPrice2.text() + f.txtPrice3.text() + f.txtPrice4.text() + f.txtPrice5.text(),
            "510153050");
  EXPECT_TRUE(f.Option1[0].value());
  drv.click(f.Command2);
  EXPECT_FALSE(f.loaded());

  // The one-column row left behind reads as mark-ups of 0 and A4 paper.
  app::RunState next;
  // Loads into a fresh RunState, so only the row left by open() decides these values.
  app::LoadSettings(db(), next);
  EXPECT_EQ(next.PriceRate1, 0);
  EXPECT_EQ(next.PaperSize, 9);
  EXPECT_EQ(next.BuySettleFlags, "100");
}

TEST_F(SettingsDialogTest, LoadTakesMarkupsFromRowAndTheRestFromRunTimeValues) {
  db().exec("insert into RemoveInstore(pyjm, reserve1, reserve2, piecenumber, treasurerperiod, paymoney) "
            "values(?, ?, ?, ?, ?, ?)",
            {"2", "12.5", "", "40", "111", "1"});
  ctx.BuySettleFlags = "010";
  ctx.SellSettleFlags = "1";  // the missing characters tick their boxes
  ctx.BuyMakeBillFlags = "01";
  ctx.SellMakeBillFlags = "10";
  ctx.PriceMode = 1;
  ctx.SystemMode = 0;
  ctx.StatMoneyLimit = "200.5";
  ctx.PrinterName = "Epson LQ";
  ctx.PaperSize = 11;
  ctx.PrintFormat = 5;
  ctx.FootNote1 = "谢谢惠顾";
  ctx.FootNote2 = "欢迎再来";
  ctx.TitleLeft = "6.25";
  ctx.ShowChange = "1";
  ctx.SalesSlipPrompt = "2";
  ctx.IndateOptional = "1";
  ctx.MarginLeft = "0.5";
  ctx.MarginRight = "0.6";
  ctx.MarginTop = "0.1";
  ctx.MarginBottom = "0.2";
  ctx.FontSize = "7.5";

  auto& f = open();
  EXPECT_EQ(f.tabS.selectedIndex(), 1);
  EXPECT_TRUE(f.Frame1[0].visible());
  EXPECT_FALSE(f.Frame1[6].visible());
  EXPECT_TRUE(f.Option1[2].value());
  EXPECT_EQ(f.txtPrice1.text(), "12.5");
  EXPECT_EQ(f.txtPrice2.text(), "");
  EXPECT_EQ(f.txtPrice5.text(), "40");
  EXPECT_TRUE(f.Option4[1].value());
  EXPECT_FALSE(f.fraRate.enabled());
  // Each flag string maps onto its group of boxes in order. "010" gives 010 for Check1-3, and "1"
  // gives 111 for Check4-6 because the missing characters tick. "01" gives 01 for Check7-8 and
  // "10" gives 10 for Check9-10, so the result is "0101110110".
  const ui::CheckBox* boxes[] = {&f.Check1, &f.Check2, &f.Check3, &f.Check4, &f.Check5,
                                 &f.Check6, &f.Check7, &f.Check8, &f.Check9, &f.Check10};
  std::string ticks;
  for (const auto* b : boxes) ticks += b->checked() ? "1" : "0";
  EXPECT_EQ(ticks, "0101110110");
  EXPECT_TRUE(f.Option2[0].value());
  EXPECT_EQ(f.txtTjJe.text(), "200.5");
  EXPECT_EQ(f.Test.printer().deviceName, "Epson LQ");
  EXPECT_EQ(f.txtPrinterName.text(), "Epson LQ");
  // PaperSize 11 shows 14.80 by 21.00 cm. The printer setup test stores the same code when the A5
  // entry is chosen.
  EXPECT_EQ(f.txtWidth.text(), "14.80厘米");
  EXPECT_EQ(f.txtHeight.text(), "21.00厘米");
  EXPECT_EQ(SelectedOption(f.Option3), 5);
  EXPECT_EQ(f.txtBz1.text(), "谢谢惠顾");
  EXPECT_EQ(f.txtBz2.text(), "欢迎再来");
  EXPECT_EQ(f.txtPosi.text(), "6.25");
  // ShowChange "1", SalesSlipPrompt "2" and IndateOptional "1" each select the option with that
  // index.
  EXPECT_TRUE(f.Option5[1].value());
  EXPECT_TRUE(f.Option6[2].value());
  EXPECT_TRUE(f.Option7[1].value());
  EXPECT_EQ(f.txtLeft.text() + "|" + f.txtRight.text() + "|" + f.txtTop.text() + "|" + f.txtBottom.text(),
            "0.5|0.6|0.1|0.2");
  EXPECT_EQ(f.comFontSize.text(), "六号");

  // Choosing the first price mode opens the mark-up group again.
  drv.clickTab(f.tabS, 2);
  drv.select(f.Option4[0]);
  EXPECT_TRUE(f.fraRate.enabled());
}

// A row with null mark-up columns shows the defaults (5 in the first box, 50 in the fifth). The
// open adds no second row when one already exists.
TEST_F(SettingsDialogTest, RowWithoutMarkupsShowsDefaultRates) {
  db().exec("insert into RemoveInstore(pyjm) values(?)", {"1"});
  auto& f = open();
  EXPECT_EQ(f.txtPrice1.text() + "," + f.txtPrice5.text(), "5,50");
  EXPECT_TRUE(f.Option1[1].value());
  EXPECT_EQ(rows("RemoveInstore"), 1);
}

// Each case opens a fresh dialog, changes one input on its tab and moves to tab 5, so a failed
// check must bring the tab of the offending box back. Nothing may be written: treasurerperiod
// stays empty and ctx keeps its loaded flags. Focus must land on the retyped box.
TEST_F(SettingsDialogTest, FailedCheckShowsItsMessageAndWritesNothing) {
  struct Case {
    const char* name;
    int tab;
    ui::TextBox frmOtherSet::*box;  // retyped, or null
    const char* text;
    std::vector<ui::CheckBox frmOtherSet::*> untick;
    const char* message;
    int icon;
  };
  const Case cases[] = {
      {"blank mark-up", 2, &frmOtherSet::txtPrice2, " ", {}, "预售价二错误！", ui::vbCritical},
      {"negative mark-up", 2, &frmOtherSet::txtPrice3, "-1", {}, "预售价三错误！", ui::vbCritical},
      {"text mark-up", 2, &frmOtherSet::txtPrice5, "5%", {}, "预售价五错误！", ui::vbCritical},
      {"no purchase settlement", 3, nullptr, "", {&frmOtherSet::Check1}, "请选择采购结算方式!", ui::vbInformation},
      {"no sales settlement", 3, nullptr, "", {&frmOtherSet::Check4}, "请选择销售结算方式!", ui::vbInformation},
      {"no purchase invoice", 3, nullptr, "", {&frmOtherSet::Check7, &frmOtherSet::Check8}, "请选择采购开票方式!",
       ui::vbInformation},
      {"no sales invoice", 3, nullptr, "", {&frmOtherSet::Check9, &frmOtherSet::Check10}, "请选择销售开票方式!",
       ui::vbInformation},
      {"amount", 1, &frmOtherSet::txtTjJe, "1a", {}, "统计金额输入错误！", ui::vbCritical},
      {"negative title position", 4, &frmOtherSet::txtPosi, "-0.5", {}, "标题起始位置输入错误！！", ui::vbCritical},
      {"left margin", 4, &frmOtherSet::txtLeft, " ", {}, "左页边距输入错误！！", ui::vbCritical},
      {"bottom margin", 4, &frmOtherSet::txtBottom, "x", {}, "下页边距输入错误！！", ui::vbCritical},
      // numbers no books hold
      {"huge mark-up", 2, &frmOtherSet::txtPrice1, "1e308", {}, "预售价一错误！", ui::vbCritical},
      {"huge amount", 1, &frmOtherSet::txtTjJe, "1,000,000,000,000,000", {}, "统计金额输入错误！", ui::vbCritical},
  };
  // Command2 at the end of each pass closes the dialog, so the next case starts from freshly
  // loaded values.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& f = open();
    drv.clickTab(f.tabS, c.tab);
    if (c.box) drv.retype(f.*c.box, c.text);
    for (auto check : c.untick) drv.tick(f.*check);
    drv.clickTab(f.tabS, 5);
    desk.expectMsgBox(c.message, "提示", c.icon);
    drv.click(f.Command1);
    EXPECT_EQ(column("treasurerperiod"), "");
    EXPECT_EQ(ctx.BuySettleFlags, "100");
    if (c.box) {
      EXPECT_TRUE((f.*c.box).hasFocus());
      EXPECT_EQ(f.tabS.selectedIndex(), c.tab);
    }
    drv.click(f.Command2);
  }
}

// PriceMode 2 disables the mark-up group, yet the stored empty reserve1 and "abc" in reserve2 are
// still checked, first box first. The dialog stays open after the refusal.
TEST_F(SettingsDialogTest, StoredBadMarkupsFailTheSaveAlsoWhileTheirGroupIsDisabled) {
  ctx.PriceMode = 2;
  db().exec("insert into RemoveInstore(pyjm, reserve1, reserve2, reserve3, reserve4, piecenumber) "
            "values(?, ?, ?, ?, ?, ?)",
            {"0", "", "abc", "15", "30", "50"});
  auto& f = open();
  EXPECT_EQ(f.txtPrice1.text(), "");
  EXPECT_FALSE(f.fraRate.enabled());
  desk.expectMsgBox("预售价一错误！", "提示", ui::vbCritical);
  drv.click(f.Command1);
  EXPECT_TRUE(f.loaded());
  EXPECT_EQ(column("treasurerperiod"), "");
  // Still usable: choose the first mode, put the boxes right, save.
  drv.select(f.Option4[0]);
  drv.type(f.txtPrice1, "8");
  desk.expectMsgBox("预售价二错误！", "提示", ui::vbCritical);
  drv.click(f.Command1);
  EXPECT_TRUE(f.txtPrice2.hasFocus());
  drv.retype(f.txtPrice2, "9");
  save(f);
  EXPECT_EQ(column("reserve1") + "," + column("reserve2"), "8,9");
  EXPECT_EQ(ctx.PriceMode, 0);
}

// One save writes every column and updates ctx without a restart. Spaces are trimmed (" 12.5 " is
// stored as 12.5), and a rate becomes a fraction: 12.5 gives PriceRate1 0.125. Toggling Check3
// turns "100" into "101". The title position is stored as "5.00" while the box keeps "5", and a
// negative left margin is accepted.
TEST_F(SettingsDialogTest, SaveWritesEveryColumnAndSetsRunTimeValuesAtOnce) {
  auto& f = open();
  drv.select(f.Option2[0]);
  drv.retype(f.txtTjJe, " 200.50 ");
  drv.select(f.Option6[1]);
  drv.select(f.Option5[1]);
  drv.select(f.Option7[1]);
  drv.clickTab(f.tabS, 2);
  drv.retype(f.txtPrice1, " 12.5 ");
  drv.clickTab(f.tabS, 3);
  drv.tick(f.Check3);
  drv.tick(f.Check8);
  drv.clickTab(f.tabS, 4);
  drv.retype(f.txtPrinterName, "Typed By Hand");
  drv.retype(f.txtPosi, "5");
  drv.retype(f.txtLeft, "-0.5");
  drv.retype(f.txtBz1, "it's \"ok\"");
  drv.retype(f.txtBz2, " 再见 ");
  drv.choose(f.comFontSize, "小六");
  drv.select(f.Option3[4]);
  drv.clickTab(f.tabS, 5);
  drv.select(f.Option1[2]);
  save(f);

  // The expected values follow the order of app::kSettingColumns, so a column added there needs an
  // entry here at the same index.
  const std::array<std::string, 27> expected = {
      "2", "12.5", "10", "15", "30", "50", "101", "100", "10", "11", "0", "9", "Typed By Hand", "0",
      "4", "200.50", "it's \"ok\"", "再见", "5.00", "1", "1", "-0.5", "0.45", "0.089", "0.089", "1", "6.5"};
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(column(app::kSettingColumns[i]), expected[i]) << app::kSettingColumns[i];

  EXPECT_EQ(ctx.SalesPrintMode, 2);
  EXPECT_DOUBLE_EQ(ctx.PriceRate1, 0.125);
  EXPECT_EQ(ctx.BuySettleFlags, "101");
  EXPECT_EQ(ctx.BuyMakeBillFlags, "10");
  EXPECT_EQ(ctx.SystemMode, 0);
  EXPECT_EQ(ctx.PaperSize, 9);
  EXPECT_EQ(ctx.PrinterName, "Typed By Hand");
  EXPECT_EQ(ctx.PrintFormat, 4);
  EXPECT_EQ(ctx.StatMoneyLimit, "200.50");
  EXPECT_EQ(ctx.TitleLeft, "5.00");
  EXPECT_EQ(ctx.FootNote2, "再见");
  EXPECT_EQ(ctx.MarginLeft, "-0.5");
  EXPECT_EQ(ctx.SalesSlipPrompt, "1");
  EXPECT_EQ(ctx.ShowChange, "1");
  EXPECT_EQ(ctx.IndateOptional, "1");
  EXPECT_EQ(ctx.FontSize, "6.5");
  EXPECT_TRUE(f.loaded());
  EXPECT_EQ(f.txtPosi.text(), "5");

  // A second save with two rows in the table writes both.
  db().exec("insert into RemoveInstore(pyjm) values(?)", {"0"});
  save(f);
  EXPECT_EQ(db().scalar("select count(*) from RemoveInstore where operdate = ?", {"it's \"ok\""}), "2");
}

// "1,000" passes the check as a thousand, so a thousand is what the save
// stores, what the program works with and what the next start reads.
TEST_F(SettingsDialogTest, NumbersWithThousandsCommasAreStoredAndUsedWhole) {
  auto& f = open();
  drv.retype(f.txtTjJe, "1,500");
  drv.clickTab(f.tabS, 2);
  drv.retype(f.txtPrice1, "1,000");
  drv.retype(f.txtPrice2, "2e1");
  drv.clickTab(f.tabS, 4);
  drv.retype(f.txtLeft, " +1,0.5 ");
  save(f);
  EXPECT_EQ(column("reserve1") + " " + column("reserve2") + " " + column("BalanceType") + " " + column("quantity"),
            "1000 20 1500 10.5");
  // The first pass checks ctx as the save left it. startUpSettings then reloads from the row, so
  // the second pass checks what a restart reads.
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start ? "after a restart" : "after the save");
    EXPECT_DOUBLE_EQ(ctx.PriceRate1, 10);
    EXPECT_DOUBLE_EQ(ctx.PriceRate2, 0.2);
    EXPECT_EQ(ctx.StatMoneyLimit, "1500");
    EXPECT_EQ(ctx.MarginLeft, "10.5");
    startUpSettings();
  }
}

// RefuseWrites adds a trigger that refuses updates of RemoveInstore and returns its name. The
// failed save leaves the initflag row at 0 and ctx untouched, with SystemMode still 1 and
// PaperSize still the value loaded from the empty table. After the trigger is dropped, the same
// unchanged dialog saves both.
TEST_F(SettingsDialogTest, FailedWriteKeepsDatabaseAndRunTimeValuesAsTheyWere) {
  setFlag(0);
  auto& f = open();
  const std::string refusal = testsupport::RefuseWrites(db(), "update", "RemoveInstore");
  drv.tick(f.Check11);
  drv.select(f.Option2[0]);
  desk.expectMsgBox("数据录入错误！", "提示", ui::vbCritical);  // in the program's words, not the database's
  drv.click(f.Command1);
  EXPECT_EQ(db().scalar("select flag from initflag"), "0");
  EXPECT_EQ(ctx.SystemMode, 1);
  EXPECT_EQ(ctx.PaperSize, 0);

  db().execSchema("drop trigger " + refusal);
  save(f);
  EXPECT_EQ(db().scalar("select flag from initflag"), "1");
  EXPECT_EQ(ctx.SystemMode, 0);
}

// A size missing from the list selects no entry (index -1). The save then keeps the old text in
// ctx and in specification instead of clearing it.
TEST_F(SettingsDialogTest, UnknownFontSizeSelectsNothingAndSaveKeepsIt) {
  ctx.FontSize = "12";
  auto& f = open();
  EXPECT_EQ(f.comFontSize.listIndex(), -1);
  save(f);
  EXPECT_EQ(ctx.FontSize, "12");
  EXPECT_EQ(column("specification"), "12");
}

// Each case gives the stored flag, whether the box shows ticked and enabled, whether the test
// toggles it, and the flag after the save. Flag 2 shows an unticked, disabled box and is kept as
// it is.
TEST_F(SettingsDialogTest, InitialisationFlagFollowsTheBoxWhileItIsEnabled) {
  struct Case {
    int stored;
    bool shownTicked, enabled;
    bool click;
    int after;
  };
  const Case cases[] = {
      {0, false, true, true, 1},
      {1, true, true, true, 0},
      {1, true, true, false, 1},
      {2, false, false, false, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    db().exec("delete from initflag");
    setFlag(c.stored);
    auto& f = open();
    EXPECT_EQ(f.Check11.checked(), c.shownTicked);
    EXPECT_EQ(f.Check11.enabled(), c.enabled);
    if (c.click) drv.tick(f.Check11);
    save(f);
    EXPECT_EQ(db().scalar("select flag from initflag"), std::to_string(c.after));
    drv.click(f.Command2);
  }
}

// A saved printer that is not installed is shown as typed, and moving to the printing tab reports
// it. The dialog's OK copies the chosen printer and paper into the boxes, and the save stores them
// in operman and storeupman. Its Cancel (Command2) leaves the boxes as they were.
TEST_F(SettingsDialogTest, PrinterSetupWarnsOfMissingPrinterAndTakesTheChoice) {
  ctx.PrinterName = "Gone";
  auto& f = open();
  EXPECT_EQ(f.txtPrinterName.text(), "Gone");
  drv.clickTab(f.tabS, 4);
  desk.expectMsgBox("打印机设置不正确！", "提示", ui::vbCritical);
  // The handler is registered before Command3 opens the setup dialog modally, and it runs while
  // that dialog is up.
  desk.onModal<admin::frmPrinterSetup>("frmPrinterSetup", [&](admin::frmPrinterSetup& d) {
    EXPECT_EQ(d.comPrinter.listCount(), 2);
    EXPECT_EQ(d.comPaper.text(), "A4 (21 x 29.7 厘米)");
    drv.choose(d.comPrinter, "Epson LQ");
    drv.choose(d.comPaper, "A5 (14.8 x 21 厘米)");
    drv.click(d.Command1);
  });
  drv.click(f.Command3);
  EXPECT_EQ(f.txtPrinterName.text(), "Epson LQ");
  EXPECT_EQ(f.txtWidth.text(), "14.80厘米");
  save(f);
  EXPECT_EQ(column("operman"), "Epson LQ");
  EXPECT_EQ(column("storeupman"), "11");
  EXPECT_EQ(ctx.PaperSize, 11);

  // The saved printer is found; a cancelled setup changes nothing.
  desk.onModal<admin::frmPrinterSetup>("frmPrinterSetup", [&](admin::frmPrinterSetup& d) {
    EXPECT_EQ(d.comPrinter.text(), "Epson LQ");
    drv.choose(d.comPrinter, "HP LaserJet");
    drv.click(d.Command2);
  });
  drv.click(f.Command3);
  EXPECT_EQ(f.txtPrinterName.text(), "Epson LQ");
}

// Each preview must use the format's own layout and a custom paper (size 256) of the format's
// width and height, with no printer name. Format 0 picks its layout by SystemMode. The save
// afterwards shows that the previews left the paper code and printer in ctx unchanged.
TEST_F(SettingsDialogTest, PreviewUsesTheFormatsPaperAndLeavesTheHoldersPaper) {
  printing::RegisterLayouts(ctx.layouts);
  documents::RegisterWindows(ctx.forms());
  ctx.PrinterName = "HP LaserJet";
  auto& f = open();
  drv.clickTab(f.tabS, 4);
  struct Case {
    int format, systemMode;
    const char* layout;
    double width, height;
  };
  const Case cases[] = {
      {4, 1, "Dy5", 5.5, 11.6},  {0, 1, "Dy2", 22, 9.32},  {0, 0, "actPurchaseCard", 21, 29.7},
      {2, 0, "Dy3", 22, 9.32},   {3, 1, "Dy4", 22, 9.32},  {5, 1, "dy6", 23, 9.32},
      {6, 1, "Dy7", 23, 14},     {7, 1, "Dy8", 22, 9.32},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    ctx.SystemMode = c.systemMode;
    drv.select(f.Option3[c.format]);
    drv.click(f.Command4);
    ASSERT_FALSE(out.previewed.empty());
    const auto& doc = out.previewed.back();
    EXPECT_EQ(doc.title, c.layout);
    EXPECT_EQ(doc.printerName, "");
    EXPECT_EQ(doc.paperSize, 256);
    // Allows 1 twip of rounding in the centimetre conversion.
    EXPECT_NEAR(doc.paperWidth, reports::cmToTwips(c.width), 1);
    EXPECT_NEAR(doc.paperHeight, reports::cmToTwips(c.height), 1);
  }
  // With no document printed yet, a layout reads the empty purchase-receipt
  // window: Dy3 then prints blank filler lines only.
  EXPECT_EQ(out.previewed[3].pages.at(0).findAll("Field1").size(), 6u);
  // previewed[3] is the fourth case, the Dy3 layout; find returns the first of its six Field1
  // items.
  EXPECT_EQ(out.previewed[3].pages.at(0).find("Field1")->text, "");

  save(f);
  EXPECT_EQ(ctx.PaperSize, 9);
  EXPECT_EQ(ctx.PrinterName, "HP LaserJet");
}

// A started program: the edition saved reaches the main window's tree at once.
class SettingsFromMenuTest : public SettingsDialogTest {
 protected:
  // Resets only the RunState part of ctx to its defaults, keeping AppPath, and drops the
  // connection. app::Main then opens the database and loads the settings itself, as a real start
  // does.
  SettingsFromMenuTest() {
    app::RegisterAppWindows(ctx.forms());
    std::string appPath = ctx.AppPath;
    static_cast<app::RunState&>(ctx) = app::RunState{};
    ctx.AppPath = appPath;
    ctx.DbConn.reset();
  }
};

// The login handler answers the login shown by app::Main. Each trip through the menu opens the
// dialog modally, saves an edition and closes it. The tree's visibility follows SystemMode right
// after the menu returns, and providername holds the last saved mode.
TEST_F(SettingsFromMenuTest, DrugEditionShowsTheQuickReportTreeAndGoodsEditionHidesIt) {
  desk.onModal<app::frmLogin>("frmLogin", [&](app::frmLogin& l) {
    drv.retype(l.txtUserName, "1111");
    drv.retype(l.txtPassword, "407253");
    drv.click(l.Command1);
  });
  ASSERT_TRUE(app::Main(ctx));
  auto& main = ctx.forms().instance<app::frmQuenzar>("frmQuenzar");
  EXPECT_FALSE(main.tvwSelect.visible());

  desk.onModal<frmOtherSet>("frmOtherSet", [&](frmOtherSet& f) {
    EXPECT_TRUE(f.Option2[1].value());  // the start-up's goods edition
    drv.select(f.Option2[0]);
    save(f);
    drv.click(f.Command2);
  });
  drv.clickMenu(main.menu("mnuOtherSet"));
  EXPECT_EQ(ctx.SystemMode, 0);
  EXPECT_TRUE(main.tvwSelect.visible());

  desk.onModal<frmOtherSet>("frmOtherSet", [&](frmOtherSet& f) {
    EXPECT_TRUE(f.Option2[0].value());  // saved earlier in this run
    drv.select(f.Option2[1]);
    save(f);
    drv.click(f.Command2);
  });
  drv.clickMenu(main.menu("mnuOtherSet"));
  EXPECT_EQ(ctx.SystemMode, 1);
  EXPECT_FALSE(main.tvwSelect.visible());
  EXPECT_EQ(column("providername"), "1");
}

}  // namespace
