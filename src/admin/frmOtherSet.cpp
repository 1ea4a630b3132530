// The settings dialog's load and tabs: the mark-ups and the sales print mode
// come from the settings row, everything else from the run-time values.
#include "admin/frmOtherSet.h"

#include <exception>
#include <functional>

#include "app/printdispatch.h"
#include "data/value.h"
#include "forms/trap.h"

namespace admin {

namespace {

// The group indexes (Frame1) each tab shows.
constexpr int kGroupTab[] = {1, 1, 1, 1, 1, 1, 2, 3, 3, 3, 3, 4, 4, 4, 4, 4, 5};

// These two arrays run in parallel: entry i of the names is the size at entry i of the sizes, and
// the combo box's list index picks the entry.
const char* const kFontNames[] = {"五号", "小五", "六号", "小六"};
const char* const kFontSizes[] = {"10.5", "9", "7.5", "6.5"};

// A load step that fails is skipped; the load goes on.
void step(const std::function<void()>& work) {
  // Any std::exception is swallowed, so a failing step leaves its controls as they were and the
  // load goes on.
  try {
    work();
  } catch (const std::exception&) {
  }
}

// An index with no button, such as a stored mode outside the designed range, selects nothing.
void selectIfPresent(const ui::ControlArray<ui::OptionButton>& options, int index) {
  if (options.exists(index)) options[index].setValue(true);
}

}  // namespace

// Returns the first selected index in the array's order; if none is selected, it stays -1.
int SelectedOption(const ui::ControlArray<ui::OptionButton>& options) {
  int selected = -1;
  options.each([&](const ui::OptionButton& o, int i) {
    if (selected < 0 && o.value()) selected = i;
  });
  return selected;
}

frmOtherSet::frmOtherSet(ui::Session& s) : AppForm(s, "frmOtherSet") {
  tabS.onClick = [this] { showTab(tabS.selectedIndex()); };
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { unload(); };
  Command3.onClick = [this] { Command3_Click(); };
  Command4.onClick = [this] { Command4_Click(); };
}

void frmOtherSet::SetDefaultRates() {
  txtPrice1.setText("5");
  txtPrice2.setText("10");
  txtPrice3.setText("15");
  txtPrice4.setText("30");
  txtPrice5.setText("50");
}

void frmOtherSet::showTab(int tab) {
  // kGroupTab has one entry per Frame1 group, matched by index; for tab 3, groups 7 to 10 are
  // shown.
  Frame1.each([tab](ui::Frame& f, int i) { f.setVisible(kGroupTab[i] == tab); });
}

void frmOtherSet::showPaperSize() {
  // The twips are turned into centimetres (1440 per inch, 2.54 cm per inch) and formatted with two
  // decimals and the 厘米 suffix.
  auto cm = [](reports::Twips twips) { return value::Format(twips / 1440 * 2.54, "#.00") + "厘米"; };
  txtWidth.setText(cm(Test.printer().paperWidth()));
  txtHeight.setText(cm(Test.printer().paperHeight()));
}

void frmOtherSet::showSettingsRow(const data::Row& row) {
  // The pyjm column holds the sales print mode as text; it is converted and rounded to a whole
  // number.
  salesPrintMode_ = static_cast<int>(value::RoundEven(value::Val(value::Trim(row["pyjm"]))));
  txtPrice1.setText(row["reserve1"]);
  txtPrice2.setText(row["reserve2"]);
  txtPrice3.setText(row["reserve3"]);
  txtPrice4.setText(row["reserve4"]);
  txtPrice5.setText(row["piecenumber"]);
  selectIfPresent(Option1, salesPrintMode_);
  // The defaults are used only when all five boxes are blank; if even one holds a value, the
  // others stay blank.
  bool allEmpty = true;
  for (auto* box : {&txtPrice1, &txtPrice2, &txtPrice3, &txtPrice4, &txtPrice5})
    if (!value::Trim(box->text()).empty()) allEmpty = false;
  if (allEmpty) SetDefaultRates();
}

void frmOtherSet::Form_Load() {
  auto& c = ctx();
  // Both fields are reset so that nothing from an earlier showing of the window remains if the
  // read fails.
  salesPrintMode_ = 0;
  initState_ = 0;

  showTab(1);
  for (const char* name : kFontNames) comFontSize.addItem(name);

  // The initialisation state and the settings row: a failed read leaves the
  // mark-ups empty, and the state, not known, is not offered for change.
  std::optional<data::Row> flag;
  // If no settings row exists, the defaults are shown and a row with pyjm "0" is inserted within
  // the same read, so the next load finds one.
  const bool read = forms::RunRead(*this, "系统设置", [&] {
    flag = db().first("select flag from initflag");
    if (auto row = db().first("select * from RemoveInstore")) {
      showSettingsRow(*row);
    } else {
      Option1[0].setValue(true);
      SetDefaultRates();
      db().exec("insert into RemoveInstore(pyjm) values(?)", {"0"});
    }
  });
  // A missing flag row counts as state 0.
  initState_ = flag ? static_cast<int>(value::RoundEven(value::Val((*flag)["flag"]))) : 0;
  // Only states 0 and 1 can be shown as the box; any other value, or a failed read, leaves it
  // unticked and disabled.
  if (read && (initState_ == 0 || initState_ == 1)) {
    Check11.setValue(initState_ == 1 ? ui::vbChecked : ui::vbUnchecked);
  } else {
    Check11.setValue(ui::vbUnchecked);
    Check11.setEnabled(false);
  }

  step([&] {
    double mode = c.PriceMode;
    // Price modes other than 0, 1 and 2 select no button; the mark-up frame is enabled only with
    // option 0, as in the click handler set up in design().
    if (mode == 0 || mode == 1 || mode == 2) Option4[static_cast<int>(mode)].setValue(true);
    fraRate.setEnabled(Option4[0].value());
  });

  step([&] {
    auto tick = [](ui::CheckBox& box, const std::string& flags, std::size_t position) {
      // Reads the one character at the given 1-based position; "0" unticks the box and anything
      // else ticks it.
      box.setValue(value::Mid(flags, position, 1) == "0" ? ui::vbUnchecked : ui::vbChecked);
    };
    tick(Check1, c.BuySettleFlags, 1);
    tick(Check2, c.BuySettleFlags, 2);
    tick(Check3, c.BuySettleFlags, 3);
    tick(Check4, c.SellSettleFlags, 1);
    tick(Check5, c.SellSettleFlags, 2);
    tick(Check6, c.SellSettleFlags, 3);
    tick(Check7, c.BuyMakeBillFlags, 1);
    tick(Check8, c.BuyMakeBillFlags, 2);
    tick(Check9, c.SellMakeBillFlags, 1);
    tick(Check10, c.SellMakeBillFlags, 2);
  });

  // Any non-zero SystemMode selects the second edition.
  Option2[c.SystemMode != 0 ? 1 : 0].setValue(true);
  txtTjJe.setText(c.StatMoneyLimit);

  // A configured printer that is not installed leaves the holder's device
  // as it is, but the name stays in the box so a save keeps it.
  step([&] {
    // The holder's printer is reset first, so a device from an earlier setup doesn't remain when
    // the configured one is missing.
    Test.printer() = reports::Printer{};
    if (!c.PrinterName.empty() && app::PrinterExists(c, c.PrinterName)) Test.printer().deviceName = c.PrinterName;
    Test.printer().setPaperSize(c.PaperSize);
    showPaperSize();
    txtPrinterName.setText(c.PrinterName);
  });

  selectIfPresent(Option3, c.PrintFormat);
  txtBz1.setText(c.FootNote1);
  txtBz2.setText(c.FootNote2);
  txtPosi.setText(c.TitleLeft);

  auto whole = [](const std::string& text) { return static_cast<int>(value::RoundEven(value::Val(text))); };
  selectIfPresent(Option5, whole(c.ShowChange));
  selectIfPresent(Option6, whole(c.SalesSlipPrompt));
  // An IndateOptional that is zero selects 强制输入 (option 0); any other value selects option 1.
  Option7[value::Val(c.IndateOptional) == 0 ? 0 : 1].setValue(true);

  txtLeft.setText(c.MarginLeft);
  txtRight.setText(c.MarginRight);
  txtTop.setText(c.MarginTop);
  txtBottom.setText(c.MarginBottom);

  std::string size = value::Trim(c.FontSize);
  // Sizes are compared as numbers, so "9.0" selects 小五 (index 1); an empty or non-numeric size
  // leaves nothing selected.
  for (int i = 0; i < 4; ++i)
    if (!size.empty() && value::IsNumeric(size) && value::Val(size) == value::Val(kFontSizes[i]))
      comFontSize.setListIndex(i);
}

}  // namespace admin
