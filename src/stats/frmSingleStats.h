#pragma once

#include <string>

#include "stats/purchasestats.h"

namespace stats {

// Purchase statistics by goods item.
class frmSingleStats : public PurchaseStatsForm {
 public:
  explicit frmSingleStats(ui::Session& s);
  ui::TextBox txtFrugScan{this, "txtFrugScan"};

  // Mode 0 all goods of the range; 1 those matching the key.
  void QuerySingleStats(int mode, const std::string& key);

 protected:
  void design() override;
  void Form_Load() override;
  void runQuery() override;
  int printSource() const override { return 18; }

 private:
  void SetSingleColumns();
  void FillSingleStats(const data::Rows& rows);
};

}  // namespace stats
