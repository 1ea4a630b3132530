// The lines of the loss and overflow documents (YS) of a date range,
// optionally of the goods matching a key, newest first, with the loss and
// overflow totals under the list.
#pragma once

#include <string>

#include "app/context.h"
#include "data/db.h"
#include "ui/ui.h"

namespace stock {

class frmFrugLossList : public app::AppForm {
 public:
  explicit frmFrugLossList(ui::Session& s);

  ui::Toolbar Toolbar1{this, "Toolbar1"};
  ui::Label Label1{this, "Label1"};
  ui::DatePicker dtpStart{this, "dtpStart"};
  ui::Label Label2{this, "Label2"};
  ui::DatePicker dtpEnd{this, "dtpEnd"};
  ui::Label Label3{this, "Label3"};
  ui::TextBox txtFrugScan{this, "txtFrugScan"};
  ui::CommandButton Command1{this, "Command1"};
  ui::PictureBox Picture2{this, "Picture2"};
  ui::FlexGrid mshResult{this, "mshResult"};
  ui::Label Label5{this, "Label5"};
  ui::Label Label4{this, "Label4"};
  ui::Label Label6{this, "Label6"};
  ui::Label Label7{this, "Label7"};

  // Mode 0 lists the range, mode 1 the goods matching the key; other modes
  // do nothing.
  void QueryLossList(int mode, std::string key);

 protected:
  void design() override;
  void Form_Load() override;

 private:
  // Widths and headings of the thirteen columns, heading row painted.
  void SetLossListGrid();
  void showTotals(double lossQuantity, double lossAmount, double overQuantity, double overAmount);
  void runQuery();
  void print();
};

}  // namespace stock
