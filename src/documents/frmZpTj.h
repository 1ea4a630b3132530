// "客户销售汇总统计表": every customer's untallied sales, carried balance,
// their sum, threshold and special terms, the due customers in red; a
// search list or the list of all due customers (pFlag). A double-click hands
// the customer's tally to the gift document. Rebuilt on every activation.
#pragma once

#include <string>

#include "app/context.h"
#include "data/db.h"
#include "ui/ui.h"

namespace documents {

class frmZpTj : public app::AppForm {
 public:
  explicit frmZpTj(ui::Session& s);

  // 0 the search list, 1 all due customers; kept for the whole run.
  int pFlag = 0;

  // The search list: mode 0 every customer, 1 those matching ScanKey.
  void mshRefresh(int mode, std::string ScanKey);
  // The list of all due customers.
  void mshRefresh1();

  ui::Toolbar Toolbar1{this, "Toolbar1"};
  ui::Label Label3{this, "Label3"};
  ui::TextBox txtCustomerScan{this, "txtCustomerScan"};
  ui::PictureBox Picture2{this, "Picture2"};
  ui::CommandButton Command1{this, "Command1"};
  ui::CommandButton Command3{this, "Command3"};
  ui::FlexGrid mshResult{this, "mshResult"};
  ui::Label Label1{this, "Label1"};

 protected:
  void design() override;
  void Form_Activate() override;

 private:
  // The scratch table: the untallied sales of each customer number, name
  // and pinyin code, and one row without amount per customer that has none.
  void BuildTjTemp();
  void search();
  void showDue();
  void setGrid();
  struct Terms {
    std::string carried, limit, terms;
  };
  Terms customerTerms(const std::string& number);
  void paintDue(int row);
  void mshResult_DblClick();
};

}  // namespace documents
