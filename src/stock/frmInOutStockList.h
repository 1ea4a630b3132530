// The purchase-sales-stock report of a chosen period, batch by batch:
// opening stock, received, sold, loss or overflow, gifts, transferred out and
// closing stock, with a "合计" row.
#pragma once

#include <string>

#include "app/context.h"
#include "data/db.h"
#include "ui/ui.h"

namespace stock {

class frmInOutStockList : public app::AppForm {
 public:
  explicit frmInOutStockList(ui::Session& s);

  ui::Toolbar Toolbar1{this, "Toolbar1"};
  ui::Label Label1{this, "Label1"};
  ui::ComboBox Combo1{this, "Combo1"};
  ui::Label Label3{this, "Label3"};
  ui::TextBox txtFrugScan{this, "txtFrugScan"};
  ui::CommandButton Command1{this, "Command1"};
  ui::PictureBox Picture2{this, "Picture2"};
  ui::FlexGrid mshResult{this, "mshResult"};

 protected:
  void design() override;
  void Form_Load() override;
  void Form_Activate() override;

 private:
  // Widths and headings of the fifteen columns, heading row painted.
  void SetInOutGrid();
  // Mode 0 lists every batch of the chosen period, mode 1 searches by the key.
  void QueryInOut(int mode, std::string key);
  // Rows into the grid, the six class sums per batch, then the "合计" row.
  void FillInOutReport(const data::Rows& rows);
  void runQuery();
};

}  // namespace stock
