// "赠品明细表": the lines of the gift documents (ZP) of a date range, newest
// first, optionally of the gift goods or the customer matching a key, with
// the total quantity and amount under the list.
#pragma once

#include <string>

#include "app/context.h"
#include "data/db.h"
#include "forms/keysearch.h"
#include "ui/ui.h"

namespace documents {

class frmZpList : public app::AppForm {
 public:
  explicit frmZpList(ui::Session& s);

  ui::Toolbar Toolbar1{this, "Toolbar1"};
  ui::Label Label1{this, "Label1"};
  ui::DatePicker dtpStart{this, "dtpStart"};
  ui::Label Label2{this, "Label2"};
  ui::DatePicker dtpEnd{this, "dtpEnd"};
  ui::Label Label3{this, "Label3"};
  ui::TextBox txtFrugScan{this, "txtFrugScan"};
  ui::PictureBox Picture2{this, "Picture2"};
  ui::CommandButton Command1{this, "Command1"};
  ui::Label Label6{this, "Label6"};
  ui::TextBox Text1{this, "Text1"};
  ui::PictureBox Picture1{this, "Picture1"};
  ui::CommandButton Command2{this, "Command2"};
  ui::FlexGrid mshResult{this, "mshResult"};
  ui::Label Label5{this, "Label5"};
  ui::Label Label4{this, "Label4"};

  void QueryGiftsByGoods();
  void QueryGiftsByCustomer();

 protected:
  void design() override;
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void SetZpListGrid();
  // The range's gift lines, of the rows the key finds in columns when given,
  // into the grid, and their totals into the labels.
  void query(const std::string& key, const forms::KeyColumns& columns, const std::string& help, const char* title);
  void showTotals(double quantity, double amount);
  void print();
};

}  // namespace documents
