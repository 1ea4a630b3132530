// The goods customer ranking: for one goods item and date range (handed over
// by the sales statistics' goods ranking), its customers by quantity sold.
#pragma once

#include <string>

#include "app/context.h"
#include "ui/ui.h"

namespace stats {

class frmFrugList : public app::AppForm {
 public:
  explicit frmFrugList(ui::Session& s);

  ui::Toolbar Toolbar1{this, "Toolbar1"};
  ui::FlexGrid mshResult{this, "mshResult"};
  ui::Label Label5{this, "Label5"};
  ui::Label Label4{this, "Label4"};

  // Lists the customers of frmSellStats' pFrugNumber between pBeg and pEnd;
  // mode and key are taken for the caller's sake and not used.
  void mshRefresh(int mode, const std::string& ScanKey);

 protected:
  void design() override;
  void Form_Load() override;

 private:
  void FillGoodsCustomers(const data::Rows& rows);
  void toolbarClicked(ui::ToolButton& button);
};

}  // namespace stats
