// Charge statistics: the charges of a date range summed per charge item
// (ListMode 29) or per salesman (30), all groups or the one chosen, with a
// grand total.
#pragma once

#include <string>

#include "app/context.h"
#include "ui/ui.h"

namespace finance {

class frmChargeStats : public app::AppForm {
 public:
  explicit frmChargeStats(ui::Session& s);

  ui::Toolbar Toolbar1{this, "Toolbar1"};
  ui::Label Label1{this, "Label1"};
  ui::DatePicker dtpStart{this, "dtpStart"};
  ui::Label Label2{this, "Label2"};
  ui::DatePicker dtpEnd{this, "dtpEnd"};
  ui::Label Label3{this, "Label3"};
  ui::ComboBox comChargeType{this, "comChargeType"};
  ui::CommandButton Command1{this, "Command1"};
  ui::PictureBox Picture2{this, "Picture2"};
  ui::FlexGrid mshResult{this, "mshResult"};

 protected:
  void design() override;
  void Form_Load() override;

 private:
  void SetChargeStatsGrid();
  // Mode 0: every group; 1: the group named by key.
  void QueryChargeStats(int mode, std::string key);
  void FillChargeStatsGrid(const data::Rows& rows);
  void run();
  void toolbarClicked(ui::ToolButton& button);
  bool bySalesman() const;
};

}  // namespace finance
