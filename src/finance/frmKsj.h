// The receipt window (开收据): free-text lines of item, summary, quantity,
// unit price and amount for a customer, the total in figures and capitals,
// numbered "SJ" + date + sequence on save. ReceiptMode 1 issues a new
// receipt; 2 loads and replaces the receipt the revision list chose.
#pragma once

#include <string>

#include "app/context.h"
#include "ui/ui.h"

namespace finance {

class frmKsj : public app::AppForm {
 public:
  explicit frmKsj(ui::Session& s);

  ui::TextBox txtTitle{this, "txtTitle"};
  ui::Label Label1{this, "Label1"};
  ui::ComboBox Combo1{this, "Combo1"};
  ui::Label labRq{this, "labRq"};
  ui::Label labBh{this, "labBh"};
  ui::Label labZdr{this, "labZdr"};
  ui::Frame Frame1{this, "Frame1"};
  ui::Label Label2{this, "Label2"};
  ui::TextBox txtPm{this, "txtPm"};
  ui::Label Label3{this, "Label3"};
  ui::TextBox txtSl{this, "txtSl"};
  ui::Label Label4{this, "Label4"};
  ui::TextBox txtDj{this, "txtDj"};
  ui::Label Label5{this, "Label5"};
  ui::TextBox txtZy{this, "txtZy"};
  ui::Label Label6{this, "Label6"};
  ui::TextBox txtJe{this, "txtJe"};
  ui::CommandButton Command3{this, "Command3"};
  ui::CommandButton Command4{this, "Command4"};
  ui::FlexGrid mshResult{this, "mshResult"};
  ui::Label Label7{this, "Label7"};
  ui::TextBox txtHj{this, "txtHj"};
  ui::CommandButton Command1{this, "Command1"};
  ui::CommandButton Command5{this, "Command5"};
  ui::CommandButton Command2{this, "Command2"};

 protected:
  void design() override;
  void Form_Load() override;

 private:
  void setGridHeadings();
  void loadReceipt(const std::string& number);
  // Numbers the lines and writes the total in capitals and figures.
  void showTotal();
  void refreshAmount();
  void AddReceiptLine();
  void deleteLine();
  void SaveReceipt();
  void PrintReceipt();
  void leave();
  // The save: old lines of the number replaced by the grid's, all or nothing.
  void writeLines(const std::string& number, bool replace);
  void closeInputs();

  std::string prefix_;
  bool changed_ = false;
};

}  // namespace finance
