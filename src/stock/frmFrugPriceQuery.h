// Goods with their latest purchase price and the five sale-price levels,
// worked out from the mark-ups or taken from the goods' preset prices.
#pragma once

#include <string>

#include "app/context.h"
#include "data/db.h"
#include "ui/ui.h"

namespace stock {

class frmFrugPriceQuery : public app::AppForm {
 public:
  explicit frmFrugPriceQuery(ui::Session& s);

  ui::Toolbar Toolbar1{this, "Toolbar1"};
  ui::Label Label1{this, "Label1"};
  ui::TextBox txtLocation{this, "txtLocation"};
  ui::CommandButton Command1{this, "Command1"};
  ui::PictureBox Picture2{this, "Picture2"};
  ui::CommandButton Command6{this, "Command6"};
  ui::PictureBox Picture1{this, "Picture1"};
  ui::FlexGrid mshResult{this, "mshResult"};

 protected:
  void design() override;
  void Form_Load() override;
  void Form_Activate() override;

 private:
  // Mode 0 lists every goods, mode 1 searches by the key.
  void QueryPrices(int mode, std::string key);
  // Under mark-up pricing the five levels of the rows shown worked out; the
  // cursor on the first row.
  void FillPrices();
  void runQuery();
  bool markUpPricing() const;
};

}  // namespace stock
