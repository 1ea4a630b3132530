#pragma once

#include <string>

#include "stats/purchasestats.h"

namespace stats {

// Purchase statistics by supplier: one row per supplier, documents staged in
// instoreStatsTmp.
class frmProviderStats : public PurchaseStatsForm {
 public:
  explicit frmProviderStats(ui::Session& s);
  ui::TextBox txtFrugScan{this, "txtFrugScan"};

  // Mode 0 all suppliers of the range; 1 those matching the key.
  void QueryProviderStats(int mode, const std::string& key);

 protected:
  void design() override;
  void Form_Load() override;
  void runQuery() override;
  int printSource() const override { return 20; }

 private:
  void SetProviderColumns();
  void FillProviderStats(const data::Rows& rows);
};

}  // namespace stats
