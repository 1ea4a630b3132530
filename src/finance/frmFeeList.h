// The write-off detail list: the receipt rows of pay (ListMode 33: SK and X
// numbers) or the payment rows (34: FK and R) of a date range, with modify
// through the write-off document, void and print.
#pragma once

#include <cstdint>
#include <string>

#include "app/context.h"
#include "app/listmode.h"
#include "ui/ui.h"

namespace finance {

class frmFeeList : public app::AppForm {
 public:
  explicit frmFeeList(ui::Session& s);

  // The id of the pay row last clicked; the write-off document loads it.
  std::int32_t Id = 0;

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

 protected:
  void design() override;
  void Form_Activate() override;

 private:
  bool payments() const { return ctx().ListMode == app::listmode::kPaymentDetails; }
  // What a failed read names: the payments or the receipts.
  std::string what() const;
  void InitWriteOffGrid();
  void search();
  void QueryWriteOffs(bool filtered, std::string key);
  void ShowWriteOffs(const data::Rows& rows);
  void rowClicked();
  bool mayChange();
  void modify();
  void remove();
  void toolbarClicked(ui::ToolButton& button);

  std::string listNumber_, amount_, operator_, period_;
};

}  // namespace finance
