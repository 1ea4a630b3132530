// Purchase totals per accounting period or per day, newest first, with a
// totals row.
#pragma once

#include "app/context.h"
#include "ui/ui.h"

namespace stats {

// Purchase side: purchase amount, payments and the new payable.
class frmFrugPurchaseStats : public app::AppForm {
 public:
  explicit frmFrugPurchaseStats(ui::Session& s);

  ui::Toolbar Toolbar1{this, "Toolbar1"};
  ui::Label Label1{this, "Label1"};
  ui::Label Label2{this, "Label2"};
  ui::DatePicker dtpStart{this, "dtpStart"};
  ui::DatePicker dtpEnd{this, "dtpEnd"};
  ui::CommandButton Command1{this, "Command1"};
  ui::PictureBox Picture2{this, "Picture2"};
  ui::FlexGrid mshResult{this, "mshResult"};

  // Mode 0: one row per accounting period (all periods); 1: per day between the dates.
  void QueryPurchaseStats(int mode);

 protected:
  void design() override;
  void Form_Load() override;

 private:
  void SetPurchaseColumns();
  void FillPurchaseStats(const data::Rows& rows, int mode);
  void toolbarClicked(ui::ToolButton& button);
};

}  // namespace stats
