// The charge detail list (费用明细表): the charges of a date range, all or
// those of one item or salesman, with their total; reopens a charge for
// modification, voids one, prints the list.
#pragma once

#include <cstdint>
#include <string>

#include "app/context.h"
#include "ui/ui.h"

namespace finance {

class frmChargeListQuery : public app::AppForm {
 public:
  explicit frmChargeListQuery(ui::Session& s);

  // The id of the row last clicked (0 when it has none); the document reads it.
  std::int32_t Id = 0;

  ui::Toolbar Toolbar1{this, "Toolbar1"};
  ui::Label Label1{this, "Label1"};
  ui::DatePicker dtpStart{this, "dtpStart"};
  ui::Label Label2{this, "Label2"};
  ui::DatePicker dtpEnd{this, "dtpEnd"};
  ui::Label Label3{this, "Label3"};
  ui::TextBox txtFrugScan{this, "txtFrugScan"};
  ui::CommandButton Command1{this, "Command1"};
  ui::PictureBox Picture1{this, "Picture1"};
  ui::FlexGrid mshResult{this, "mshResult"};

 protected:
  void design() override;
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void SetChargeListGrid();
  // Mode 0: every charge of the range; 1: those of the item, else of the salesman, named by key.
  void QueryChargeList(int mode, std::string key);
  void FillChargeListGrid(const data::Rows& rows);
  void search();
  void chooseRow();
  void toolbarClicked(ui::ToolButton& button);
  void modifyCharge();
  void voidCharge();
  void printList();
  // The operator may touch the chosen row: the administrator or its maker.
  bool mayTouch() const;

  std::string number_, item_, man_, operator_;
};

}  // namespace finance
