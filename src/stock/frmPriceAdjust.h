// The price-adjustment document: changes the two preset sale prices of one
// goods item and keeps the old and new prices as a TJ-numbered row of
// PriceAdjust, with a log row.
#pragma once

#include <cstdint>
#include <string>

#include "app/context.h"
#include "data/db.h"
#include "app/lookupcaller.h"
#include "ui/ui.h"

namespace stock {

class frmPriceAdjust : public app::AppForm, public app::LookupCaller {
 public:
  explicit frmPriceAdjust(ui::Session& s);

  // True when the price is numeric, one a shop can hold (value::ReadAmount)
  // and not 0 (negative prices pass).
  bool VerifyPrice(const std::string& Price) const;
  // Goods search: mode 0 every goods, mode 1 by the key rule. Returns 0 none,
  // 1 one goods found and shown, 2 several. Apostrophes leave the key.
  int GetFrug(int mode, std::string& ScanKey);
  // Fills the goods card from a Frug row (every column); the new prices stay.
  void DisplayData(const data::Row& rst) override;

  ui::ControlArray<ui::Label> Label1{this, "Label1"};
  ui::Label LabRq{this, "LabRq"};
  ui::Label labMakeList{this, "labMakeList"};
  ui::Label labListNumber{this, "labListNumber"};
  ui::TextBox txtScanKey{this, "txtScanKey"};
  ui::CommandButton Command1{this, "Command1"};
  ui::PictureBox Picture2{this, "Picture2"};
  ui::TextBox txtFrugNumber{this, "txtFrugNumber"};
  ui::TextBox txtBarcode{this, "txtBarcode"};
  ui::TextBox txtPyJm{this, "txtPyJm"};
  ui::TextBox txtFrugName{this, "txtFrugName"};
  ui::TextBox txtSpecification{this, "txtSpecification"};
  ui::TextBox txtJx{this, "txtJx"};
  ui::TextBox txtFactory{this, "txtFactory"};
  ui::TextBox txtConfirmNumber{this, "txtConfirmNumber"};
  ui::TextBox txtFrugType{this, "txtFrugType"};
  ui::TextBox txtFrugPercent{this, "txtFrugPercent"};
  ui::TextBox txtNewInPrice{this, "txtNewInPrice"};
  ui::TextBox txtFrugUnit{this, "txtFrugUnit"};
  ui::TextBox txtOldTradePrice{this, "txtOldTradePrice"};
  ui::TextBox txtOldRetailPrice{this, "txtOldRetailPrice"};
  ui::TextBox txtNewTradePrice{this, "txtNewTradePrice"};
  ui::TextBox txtNewRetailPrice{this, "txtNewRetailPrice"};
  ui::CommandButton Command2{this, "Command2"};
  ui::PictureBox Picture6{this, "Picture6"};
  ui::CommandButton Command3{this, "Command3"};
  ui::PictureBox Picture3{this, "Picture3"};

 protected:
  void design() override;
  void Form_Load() override;

 private:
  void search();
  void save();
  std::int32_t frugId_ = 0;
  std::string prefix_;
};

}  // namespace stock
