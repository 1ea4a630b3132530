// The settings dialog: the settings row on five tabs, the data-initialisation
// flag, the printer for documents and receipts, and layout previews.
#pragma once

#include <string>

#include "app/context.h"
#include "reports/report.h"
#include "ui/ui.h"

namespace admin {

class frmOtherSet : public app::AppForm {
 public:
  explicit frmOtherSet(ui::Session& s);

  ui::TabStrip tabS{this, "tabS"};
  // The subject groups, shown by tab; fraRate holds the five mark-ups.
  ui::ControlArray<ui::Frame> Frame1{this, "Frame1"};
  ui::Frame fraRate{this, "fraRate"};
  ui::ControlArray<ui::Label> Label1{this, "Label1"};

  ui::ControlArray<ui::OptionButton> Option1{this, "Option1"};  // sales print mode
  ui::ControlArray<ui::OptionButton> Option2{this, "Option2"};  // edition
  ui::ControlArray<ui::OptionButton> Option3{this, "Option3"};  // print format
  ui::ControlArray<ui::OptionButton> Option4{this, "Option4"};  // price mode
  ui::ControlArray<ui::OptionButton> Option5{this, "Option5"};  // change window
  ui::ControlArray<ui::OptionButton> Option6{this, "Option6"};  // sales slip prompt
  ui::ControlArray<ui::OptionButton> Option7{this, "Option7"};  // expiry optional

  ui::CheckBox Check1{this, "Check1"};
  ui::CheckBox Check2{this, "Check2"};
  ui::CheckBox Check3{this, "Check3"};
  ui::CheckBox Check4{this, "Check4"};
  ui::CheckBox Check5{this, "Check5"};
  ui::CheckBox Check6{this, "Check6"};
  ui::CheckBox Check7{this, "Check7"};
  ui::CheckBox Check8{this, "Check8"};
  ui::CheckBox Check9{this, "Check9"};
  ui::CheckBox Check10{this, "Check10"};
  ui::CheckBox Check11{this, "Check11"};

  ui::TextBox txtTjJe{this, "txtTjJe"};
  ui::TextBox txtPrice1{this, "txtPrice1"};
  ui::TextBox txtPrice2{this, "txtPrice2"};
  ui::TextBox txtPrice3{this, "txtPrice3"};
  ui::TextBox txtPrice4{this, "txtPrice4"};
  ui::TextBox txtPrice5{this, "txtPrice5"};
  ui::TextBox txtWidth{this, "txtWidth"};
  ui::TextBox txtHeight{this, "txtHeight"};
  ui::TextBox txtPrinterName{this, "txtPrinterName"};
  ui::CommandButton Command3{this, "Command3"};
  ui::TextBox txtLeft{this, "txtLeft"};
  ui::TextBox txtTop{this, "txtTop"};
  ui::TextBox txtRight{this, "txtRight"};
  ui::TextBox txtBottom{this, "txtBottom"};
  ui::TextBox txtPosi{this, "txtPosi"};
  ui::CommandButton Command4{this, "Command4"};
  ui::TextBox txtBz1{this, "txtBz1"};
  ui::TextBox txtBz2{this, "txtBz2"};
  ui::ComboBox comFontSize{this, "comFontSize"};

  ui::CommandButton Command1{this, "Command1"};
  ui::CommandButton Command2{this, "Command2"};

  // The printer holder: a layout with nothing of its own but its printer.
  reports::Report Test{"Test"};

  // Puts 5, 10, 15, 30 and 50 into the five mark-up boxes.
  void SetDefaultRates();

 protected:
  void design() override;
  void Form_Load() override;

 private:
  // Shows the groups of tab 1 to 5 and hides the others.
  void showTab(int tab);
  void Command1_Click();
  void Command3_Click();
  void Command4_Click();
  // The checks of the save; false (message shown) at the first that fails.
  bool checkEntries();
  // Sets the run-time settings from the controls and writes the row.
  void saveSettings();
  // Shows the holder's paper size in txtWidth and txtHeight.
  void showPaperSize();
  // The mark-ups and the sales print mode of the settings row.
  void showSettingsRow(const data::Row& row);

  int salesPrintMode_ = 0;  // from the row's pyjm
  int initState_ = 0;       // flag of initflag
};

// Index of the selected button of an option array, or -1 when none is.
int SelectedOption(const ui::ControlArray<ui::OptionButton>& options);

}  // namespace admin
