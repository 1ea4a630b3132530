#pragma once

#include <string>

#include "stats/purchasestats.h"

namespace stats {

// Purchase statistics by goods category.
class frmClassStats : public PurchaseStatsForm {
 public:
  explicit frmClassStats(ui::Session& s);
  ui::ComboBox comFrugClassify{this, "comFrugClassify"};

  // Every category of the range, or the one category named.
  void QueryClassStats(const std::string& category);

 protected:
  void design() override;
  void Form_Load() override;
  void runQuery() override;
  int printSource() const override { return 31; }
  bool printsRange() const override { return false; }

 private:
  void FillClassStats(const data::Rows& rows);
};

}  // namespace stats
