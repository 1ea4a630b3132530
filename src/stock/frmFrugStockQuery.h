// Stock of the current period goods by goods, from the scratch table rebuilt
// per batch at each opening; a double-click hands a cell to the stock lookup.
#pragma once

#include <string>

#include "app/context.h"
#include "app/lookupcaller.h"
#include "data/db.h"
#include "ui/ui.h"

namespace stock {

// It takes no hand-back: it publishes its key (ScanKey) to the stock lookup.
class frmFrugStockQuery : public app::AppForm, public app::LookupCaller {
 public:
  explicit frmFrugStockQuery(ui::Session& s);

  ui::Toolbar Toolbar1{this, "Toolbar1"};
  ui::Label Label3{this, "Label3"};
  ui::TextBox txtFrugScan{this, "txtFrugScan"};
  ui::CheckBox Check1{this, "Check1"};
  ui::CommandButton Command1{this, "Command1"};
  ui::PictureBox Picture2{this, "Picture2"};
  ui::FlexGrid mshResult{this, "mshResult"};
  ui::Label Label2{this, "Label2"};
  ui::Label Label5{this, "Label5"};
  ui::Label Label1{this, "Label1"};
  ui::Label Label4{this, "Label4"};

 protected:
  void design() override;
  void Form_Load() override;
  void Form_Activate() override;

 private:
  // Mode 0 lists every goods, mode 1 searches by the key (apostrophes removed).
  void QueryStock(int mode, std::string& key);
  // Rows into the grid, then the three totals.
  void FillStockGrid(const data::Rows& rows);
  void runQuery();
  void openBatches();
};

}  // namespace stock
