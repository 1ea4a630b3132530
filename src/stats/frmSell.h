// Sales totals per accounting period or per day, newest first, with a
// totals row.
#pragma once

#include "app/context.h"
#include "ui/ui.h"

namespace stats {

// Sales side: sales amount, cost, margin and its rate, money received and
// the new receivable, staged per document in SellerStatsTmp.
class frmSell : public app::AppForm {
 public:
  explicit frmSell(ui::Session& s);

  ui::Toolbar Toolbar1{this, "Toolbar1"};
  ui::Label Label1{this, "Label1"};
  ui::Label Label2{this, "Label2"};
  ui::DatePicker dtpStart{this, "dtpStart"};
  ui::DatePicker dtpEnd{this, "dtpEnd"};
  ui::CommandButton Command1{this, "Command1"};
  ui::PictureBox Picture2{this, "Picture2"};
  ui::CommandButton Command2{this, "Command2"};
  ui::FlexGrid mshResult{this, "mshResult"};

  // Mode 0: one row per accounting period (all periods); 1: per day between the dates.
  void QuerySellSummary(int mode);

 protected:
  void design() override;
  void Form_Load() override;

 private:
  void SetSellColumns();
  void FillSellSummary(const data::Rows& rows);
  void toolbarClicked(ui::ToolButton& button);
};

}  // namespace stats
