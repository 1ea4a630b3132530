// The settings dialog's save: the checks, the initialisation flag, the
// run-time settings and the settings row, then the main window's tree.
#include <array>
#include <exception>
#include <string>

#include "admin/frmOtherSet.h"
#include "app/frmQuenzar.h"
#include "app/settings.h"
#include "data/db.h"
#include "data/value.h"
#include "forms/trap.h"

namespace admin {

namespace {

// The two tables are parallel: the font name at an index in kFontNames is saved as the text at the
// same index in kFontSizes, so "小五" is stored as "9".
const char* const kFontNames[] = {"五号", "小五", "六号", "小六"};
const char* const kFontSizes[] = {"10.5", "9", "7.5", "6.5"};

// Every number box is read whole ("1,000" is 1000); a value no books hold
// fails its box's check like any other wrong entry.
bool isNumber(const ui::TextBox& box) { return value::ReadAmount(box.text()).has_value(); }
// An entry that cannot be read becomes -1, so it fails together with negative numbers, while "0"
// passes.
bool isNonNegative(const ui::TextBox& box) { return value::ReadAmount(box.text()).value_or(-1) >= 0; }

// What a checked number box stores: its number written plainly.
std::string number(const ui::TextBox& box) { return value::PlainNumber(box.text()); }
// The entry is a percentage turned into a fraction for run time: "85" gives 0.85, while the
// settings row keeps the plain "85" from number().
double rate(const ui::TextBox& box) { return value::ReadAmount(box.text()).value_or(0) / 100; }

// Each check box gives one character, and the flag strings join these in box order: Check1 and
// Check3 ticked with Check2 clear gives "101".
std::string flag(const ui::CheckBox& box) { return box.checked() ? "1" : "0"; }

}  // namespace

// Checks run in a fixed order and stop at the first failure, so only one message is shown: the
// five mark-up rates, then at least one ticked box in each settlement and billing group, then the
// statistics amount and the print layout boxes.
bool frmOtherSet::checkEntries() {
  // One number box's rule: the test it must pass, the message shown when it fails and the index of
  // the tab page that holds it.
  struct BoxCheck {
    ui::TextBox* box;
    bool (*passes)(const ui::TextBox&);
    const char* message;
    int tab;
  };
  const BoxCheck rates[] = {
      {&txtPrice1, isNonNegative, "预售价一错误！", 2}, {&txtPrice2, isNonNegative, "预售价二错误！", 2},
      {&txtPrice3, isNonNegative, "预售价三错误！", 2}, {&txtPrice4, isNonNegative, "预售价四错误！", 2},
      {&txtPrice5, isNonNegative, "预售价五错误！", 2},
  };
  const BoxCheck amounts[] = {
      {&txtTjJe, isNumber, "统计金额输入错误！", 1},        {&txtPosi, isNonNegative, "标题起始位置输入错误！！", 4},
      {&txtLeft, isNumber, "左页边距输入错误！！", 4},      {&txtRight, isNumber, "右页边距输入错误！！", 4},
      {&txtTop, isNumber, "上页边距输入错误！！", 4},       {&txtBottom, isNumber, "下页边距输入错误！！", 4},
  };
  // The tab of the box is brought forward so the focus can reach it (it
  // cannot while the mark-up group is disabled; the dialog stays usable).
  auto failBox = [this](const BoxCheck& c) {
    tabS.select(c.tab);
    MsgBox(c.message, ui::vbCritical, "提示");
    c.box->setFocus();
    return false;
  };
  for (const auto& c : rates)
    if (!c.passes(*c.box)) return failBox(c);

  // A choice group has no single box to focus, so only the message is shown.
  auto failChoice = [this](const char* message) {
    MsgBox(message, ui::vbInformation, "提示");
    return false;
  };
  if (!Check1.checked() && !Check2.checked() && !Check3.checked()) return failChoice("请选择采购结算方式!");
  if (!Check4.checked() && !Check5.checked() && !Check6.checked()) return failChoice("请选择销售结算方式!");
  if (!Check7.checked() && !Check8.checked()) return failChoice("请选择采购开票方式!");
  if (!Check9.checked() && !Check10.checked()) return failChoice("请选择销售开票方式!");

  for (const auto& c : amounts)
    if (!c.passes(*c.box)) return failBox(c);
  return true;
}

// The save runs only after every check passes, and the main window is touched only after the write
// succeeds.
void frmOtherSet::Command1_Click() {
  if (!checkEntries()) return;
  // A failed write leaves the run-time values and the database as they were.
  app::RunState before = ctx();
  try {
    saveSettings();
  } catch (const std::exception&) {
    // The copy is put back because saveSettings assigns the run-time fields one by one before the
    // database write that threw.
    static_cast<app::RunState&>(ctx()) = before;
    MsgBox(forms::kEntryError, ui::vbCritical, "提示");
    return;
  }
  // The main window's tree is shown only in system mode 0, and nothing happens when that window is
  // not found or not loaded.
  if (auto* main = dynamic_cast<app::frmQuenzar*>(forms().find("frmQuenzar")); main && main->loaded())
    main->tvwSelect.setVisible(ctx().SystemMode == 0);
  MsgBox("设置完成(OK)", ui::vbInformation, "提示");
}

// The run-time values are set from the controls first, the row is built from them, and both
// database changes go in one transaction; only the sales print mode is set after the commit.
void frmOtherSet::saveSettings() {
  auto& c = ctx();
  auto trimmed = [](const ui::TextBox& box) { return value::Trim(box.text()); };

  c.BuySettleFlags = flag(Check1) + flag(Check2) + flag(Check3);
  c.SellSettleFlags = flag(Check4) + flag(Check5) + flag(Check6);
  c.BuyMakeBillFlags = flag(Check7) + flag(Check8);
  c.SellMakeBillFlags = flag(Check9) + flag(Check10);
  c.PriceRate1 = rate(txtPrice1);
  c.PriceRate2 = rate(txtPrice2);
  c.PriceRate3 = rate(txtPrice3);
  c.PriceRate4 = rate(txtPrice4);
  c.PriceRate5 = rate(txtPrice5);
  // SelectedOption gives a negative value when no button of the group is set, and such a group
  // keeps its previous run-time value; the other groups read this way work the same.
  if (int mode = SelectedOption(Option4); mode >= 0) c.PriceMode = mode;
  // Option2[0] set means mode 0, and any other choice means mode 1.
  c.SystemMode = Option2[0].value() ? 0 : 1;
  c.PaperSize = Test.printer().paperSize();
  c.PrinterName = txtPrinterName.text();
  if (int format = SelectedOption(Option3); format >= 0) c.PrintFormat = format;
  c.StatMoneyLimit = number(txtTjJe);
  c.FootNote1 = trimmed(txtBz1);
  c.FootNote2 = trimmed(txtBz2);
  c.TitleLeft = value::Format(value::ReadAmount(txtPosi.text()).value_or(0), "0.00");
  if (int i = SelectedOption(Option5); i >= 0) c.ShowChange = std::to_string(i);
  if (int i = SelectedOption(Option6); i >= 0) c.SalesSlipPrompt = std::to_string(i);
  c.IndateOptional = Option7[0].value() ? "0" : "1";
  c.MarginLeft = number(txtLeft);
  c.MarginRight = number(txtRight);
  c.MarginTop = number(txtTop);
  c.MarginBottom = number(txtBottom);
  // When the combo text matches none of the four names, FontSize keeps its previous value.
  for (int i = 0; i < 4; ++i)
    if (comFontSize.text() == kFontNames[i]) c.FontSize = kFontSizes[i];

  int printMode = SelectedOption(Option1);
  // With no sales print option selected, the dialog's salesPrintMode_ is written back unchanged.
  if (printMode < 0) printMode = salesPrintMode_;
  // The row's 27 texts are in a fixed order; the price entries go in as the numbers typed, not as
  // the fractions kept at run time.
  const std::array<std::string, 27> texts = {
      std::to_string(printMode), number(txtPrice1),   number(txtPrice2),    number(txtPrice3),
      number(txtPrice4),         number(txtPrice5),   c.BuySettleFlags,     c.SellSettleFlags,
      c.BuyMakeBillFlags,        c.SellMakeBillFlags, std::to_string(c.SystemMode),
      std::to_string(c.PaperSize), c.PrinterName,     value::NumText(c.PriceMode),
      std::to_string(c.PrintFormat), c.StatMoneyLimit, c.FootNote1,         c.FootNote2,
      c.TitleLeft,               c.ShowChange,        c.SalesSlipPrompt,    c.MarginLeft,
      c.MarginRight,             c.MarginTop,         c.MarginBottom,       c.IndateOptional,
      c.FontSize};

  data::Transaction tx(db());
  // The initialisation flag is written, as 1 or 0, only while its check box is enabled.
  if (Check11.enabled()) db().exec("update initflag set flag = ?", {Check11.checked() ? 1 : 0});
  app::WriteSettingsRow(db(), texts);
  tx.commit();
  // It is assigned after the commit, so a failed write never reaches it.
  c.SalesPrintMode = printMode;
}

}  // namespace admin
