// The balance query: receivables per customer (ListMode 24) or per salesman
// and customer (26), payables per supplier (25) or per buyer and supplier
// (32), for a chosen period, with a totals line.
#pragma once

#include <string>

#include "app/context.h"
#include "ui/ui.h"

namespace finance {

class frmGetMoneyQuery : public app::AppForm {
 public:
  explicit frmGetMoneyQuery(ui::Session& s);

  ui::Toolbar Toolbar1{this, "Toolbar1"};
  ui::Label Label2{this, "Label2"};
  ui::ComboBox Combo1{this, "Combo1"};
  ui::Label Label5{this, "Label5"};
  ui::Label Label4{this, "Label4"};
  ui::Label Label3{this, "Label3"};
  ui::TextBox txtCustomerScan{this, "txtCustomerScan"};
  ui::ComboBox comFrugScan{this, "comFrugScan"};
  ui::CommandButton Command1{this, "Command1"};
  ui::PictureBox Picture2{this, "Picture2"};
  ui::FlexGrid mshResult{this, "mshResult"};

 protected:
  void design() override;
  void Form_Load() override;

 private:
  bool bySalesman() const;
  bool loading_ = false;  // the load chooses the first period
  void SetBalanceColumns();
  void runQuery();
  void QueryBalances(bool filtered, std::string key);
  void ShowBalances(const data::Rows& rows);
  void toolbarClicked(ui::ToolButton& button);
};

}  // namespace finance
