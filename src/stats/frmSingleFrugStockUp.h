// The document-line detail lists: one window, six lists chosen by DetailKind
// (purchase lines by goods or supplier, sales lines by goods, customer or
// salesman, transfer lines by goods) between two dates, with totals.
#pragma once

#include <string>

#include "app/context.h"
#include "ui/ui.h"

namespace stats {

class frmSingleFrugStockUp : public app::AppForm {
 public:
  explicit frmSingleFrugStockUp(ui::Session& s);

  ui::Toolbar Toolbar1{this, "Toolbar1"};
  ui::Label Label1{this, "Label1"};
  ui::Label Label2{this, "Label2"};
  ui::DatePicker dtpStart{this, "dtpStart"};
  ui::DatePicker dtpEnd{this, "dtpEnd"};
  ui::Label Label3{this, "Label3"};
  ui::TextBox txtFrugScan{this, "txtFrugScan"};
  ui::ComboBox comFrugScan{this, "comFrugScan"};
  ui::CommandButton Command1{this, "Command1"};
  ui::PictureBox Picture2{this, "Picture2"};
  ui::FlexGrid mshResult{this, "mshResult"};
  ui::Label Label5{this, "Label5"};
  ui::Label Label4{this, "Label4"};

  // Mode 0: the kind's lines between the dates, newest first; mode 1: the
  // kind's search with the key, the first step that finds rows.
  void QueryDetailList(int mode, const std::string& key);

 protected:
  void design() override;
  void Form_Load() override;

 private:
  // Shows the rows numbered, with the totals row and the tax labels.
  void FillDetailGrid(const data::Rows& rows);
  void runQuery();
  void toolbarClicked(ui::ToolButton& button);
  bool hasAmount() const { return kind_ == 0 || kind_ == 1 || kind_ == 4; }

  int kind_ = 0;
  std::string classLetter_;
  std::string helpText_;
  std::string helpTitle_;
  std::string lastSql_;
};

}  // namespace stats
