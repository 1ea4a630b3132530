// The charge document (费用单): one payment of an expense, booked under a
// charge item and a salesman, numbered "FY" + date + daily sequence. ListMode
// 35 enters a new charge; 36 modifies the charge the detail list chose.
#pragma once

#include <cstdint>
#include <string>

#include "app/context.h"
#include "data/db.h"
#include "ui/ui.h"

namespace finance {

// An amount as typed read as a number (thousands separators allowed); 0 when
// it is no number or one no shop holds (value::ReadAmount).
double AmountValue(const std::string& text);

class frmChargeListAdd : public app::AppForm {
 public:
  explicit frmChargeListAdd(ui::Session& s);

  // The charge held: 0 for a new one until its save; the printout reads it.
  std::int32_t Id = 0;

  ui::Toolbar Toolbar1{this, "Toolbar1"};
  ui::Frame Frame1{this, "Frame1"};
  ui::Label Label1{this, "Label1"};
  ui::Label LabRq{this, "LabRq"};
  ui::Label Label2{this, "Label2"};
  ui::Label labMakeList{this, "labMakeList"};
  ui::Label Label3{this, "Label3"};
  ui::Label labListNumber{this, "labListNumber"};
  ui::Label Label4{this, "Label4"};
  ui::TextBox txtDigest{this, "txtDigest"};
  ui::Label Label5{this, "Label5"};
  ui::ComboBox comChargeType{this, "comChargeType"};
  ui::Label Label6{this, "Label6"};
  ui::ComboBox comMan{this, "comMan"};
  ui::Label Label7{this, "Label7"};
  ui::TextBox txtGetPrice{this, "txtGetPrice"};

 protected:
  void design() override;
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void toolbarClicked(ui::ToolButton& button);
  // The four checks in order; shows the first failure.
  bool checkInput();
  void save();
  void newCharge();
  void print();
  // Locks or opens the reason, both lists and the amount.
  void lockInputs(bool locked);
  // Shows the stored charge Id (mode 36).
  void showCharge();
  // Chooses the entry of that text; a name no longer offered is added.
  static void choose(ui::ComboBox& combo, const std::string& text);

  std::string prefix_;
  std::string listNumber_;
};

}  // namespace finance
