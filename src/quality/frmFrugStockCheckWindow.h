// The acceptance entry: records the acceptance of one receipt line on its
// ledger row.
#pragma once

#include <cstdint>

#include "app/context.h"
#include "ui/ui.h"

namespace quality {

// Opened modally by the register after it sets Id. Form_Load reads that Id, so it must be set
// before the window is shown.
class frmFrugStockCheckWindow : public app::AppForm {
 public:
  explicit frmFrugStockCheckWindow(ui::Session& s);

  // Each LabelN is the fixed caption of the value label declared after it, and design places both
  // from one table of eleven pairs. Label12 to Label14 caption the three lists.
  ui::Label Label1{this, "Label1"};
  ui::Label labOperDate{this, "labOperDate"};
  ui::Label Label2{this, "Label2"};
  ui::Label labProviderName{this, "labProviderName"};
  ui::Label Label3{this, "Label3"};
  ui::Label labFrugName{this, "labFrugName"};
  ui::Label Label4{this, "Label4"};
  ui::Label labFactory{this, "labFactory"};
  ui::Label Label5{this, "Label5"};
  ui::Label labBatchNumber{this, "labBatchNumber"};
  ui::Label Label6{this, "Label6"};
  ui::Label labQuantity{this, "labQuantity"};
  ui::Label Label7{this, "Label7"};
  ui::Label labListNumber{this, "labListNumber"};
  ui::Label Label8{this, "Label8"};
  ui::Label labFrugNumber{this, "labFrugNumber"};
  ui::Label Label9{this, "Label9"};
  ui::Label labSpecification{this, "labSpecification"};
  ui::Label Label10{this, "Label10"};
  ui::Label labFrugUnit{this, "labFrugUnit"};
  ui::Label Label11{this, "Label11"};
  ui::Label labIndate{this, "labIndate"};
  ui::Label Label12{this, "Label12"};
  ui::ComboBox comQuality{this, "comQuality"};
  ui::Label Label13{this, "Label13"};
  ui::ComboBox comCheckResult{this, "comCheckResult"};
  ui::Label Label14{this, "Label14"};
  ui::ComboBox comCheckMan{this, "comCheckMan"};
  // Command1 saves and Command2 cancels. Picture4 and Picture3 are their icons laid over the
  // buttons, and clicks on them are forwarded to the same actions.
  ui::CommandButton Command1{this, "Command1"};
  ui::PictureBox Picture4{this, "Picture4"};
  ui::CommandButton Command2{this, "Command2"};
  ui::PictureBox Picture3{this, "Picture3"};

 protected:
  void design() override;
  void Form_Load() override;

 private:
  void save();
  // The ledger row id copied from the register on load and used as the update key. It is 0 until
  // then.
  std::int32_t id_ = 0;
};

}  // namespace quality
