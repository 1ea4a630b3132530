// Stock of the current period batch by batch (batches in stock only), with
// each batch's average purchase cost and value, and a "合计" row.
#pragma once

#include <string>

#include "app/context.h"
#include "data/db.h"
#include "ledger/batchstock.h"
#include "ui/ui.h"

namespace stock {

class frmFrugStoreList : public app::AppForm {
 public:
  explicit frmFrugStoreList(ui::Session& s);

  ui::Toolbar Toolbar1{this, "Toolbar1"};
  ui::Label Label3{this, "Label3"};
  ui::TextBox txtFrugScan{this, "txtFrugScan"};
  ui::CommandButton Command1{this, "Command1"};
  ui::PictureBox Picture1{this, "Picture1"};
  ui::FlexGrid mshResult{this, "mshResult"};

 protected:
  void design() override;
  void Form_Load() override;
  void Form_Activate() override;

 private:
  // Mode 0 lists every batch in stock, mode 1 searches by the key.
  void QueryStoreList(int mode, std::string key);
  // Rows into the grid, each priced (from `sums` when the caller read them),
  // then the "合计" row.
  void FillStoreListGrid(const data::Rows& rows, const ledger::PeriodPurchaseSums* sums = nullptr);
  void runQuery();

  std::string period_;  // the period current when the window loaded
};

}  // namespace stock
