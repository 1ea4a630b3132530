// The period status window: how many ledger, settlement and price-adjustment
// rows an accounting period holds.
#pragma once

#include <string>

#include "app/context.h"
#include "ui/ui.h"

namespace periods {

class frmTreasurerPeriodState : public app::AppForm {
 public:
  explicit frmTreasurerPeriodState(ui::Session& s);

  ui::PictureBox Picture1{this, "Picture1"};
  ui::Label Label1{this, "Label1"};
  ui::Line Line1{this, "Line1"};
  ui::Line Line2{this, "Line2"};
  ui::Label Label2{this, "Label2"};  // 当前会计期间：
  ui::Label Label3{this, "Label3"};  // 当前系统期间：
  ui::Label Label10{this, "Label10"};
  ui::ComboBox Combo1{this, "Combo1"};
  ui::Frame Frame1{this, "Frame1"};
  ui::Label Label11{this, "Label11"};
  ui::Label Label4{this, "Label4"};  // purchase-side lines
  ui::Label Label12{this, "Label12"};
  ui::Label Label6{this, "Label6"};  // sales-side lines
  ui::Label Label13{this, "Label13"};
  ui::Label Label8{this, "Label8"};  // loss and overflow lines
  ui::Label Label14{this, "Label14"};
  ui::Label Label5{this, "Label5"};  // payments
  ui::Label Label15{this, "Label15"};
  ui::Label Label7{this, "Label7"};  // receipts
  ui::Label Label16{this, "Label16"};
  ui::Label Label9{this, "Label9"};  // price adjustments
  ui::CommandButton Command1{this, "Command1"};
  ui::PictureBox Picture3{this, "Picture3"};

 protected:
  void design() override;
  void Form_Load() override;

 private:
  void count(const std::string& period);
  bool loading_ = false;  // the load chooses the first period
};

}  // namespace periods
