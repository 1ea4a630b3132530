// The receipt line list (开收据明细): the lines of the receipts of a date
// range, newest date first, narrowed by item or customer name, with the
// quantity and amount totals.
#pragma once

#include <string>

#include "app/context.h"
#include "ui/ui.h"

namespace finance {

class frmSjList : public app::AppForm {
 public:
  explicit frmSjList(ui::Session& s);

  ui::Toolbar Toolbar1{this, "Toolbar1"};
  ui::Label Label1{this, "Label1"};
  ui::DatePicker dtpStart{this, "dtpStart"};
  ui::Label Label2{this, "Label2"};
  ui::DatePicker dtpEnd{this, "dtpEnd"};
  ui::Label Label3{this, "Label3"};
  ui::TextBox txtFrugScan{this, "txtFrugScan"};
  ui::CommandButton Command1{this, "Command1"};
  ui::PictureBox Picture2{this, "Picture2"};
  ui::Label Label6{this, "Label6"};
  ui::TextBox Text1{this, "Text1"};
  ui::CommandButton Command2{this, "Command2"};
  ui::PictureBox Picture1{this, "Picture1"};
  ui::FlexGrid mshResult{this, "mshResult"};
  ui::Label Label5{this, "Label5"};
  ui::Label Label4{this, "Label4"};

 protected:
  void design() override;
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void SetReceiptLineGrid();
  void searchItems();
  void searchCustomers();
  void QueryReceiptLinesByItem(int mode, std::string key);
  void QueryReceiptLinesByCustomer(int mode, std::string key);
  // Mode 0: every line of the range; 1: lines whose `column` contains key.
  // The lines into the grid and their totals into the labels. Returns false
  // when mode 1 found nothing.
  bool queryLines(int mode, const char* column, std::string key);
};

}  // namespace finance
