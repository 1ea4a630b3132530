// The warehouses window: keeps StockName on the maintenance pattern. A
// warehouse is known by its name, which the ledger stores on every line; one
// that a ledger row names can be neither modified nor deleted.
#pragma once

#include <string>

#include "masterdata/maintenance.h"

namespace masterdata {

class frmStockName : public MaintenanceForm {
 public:
  explicit frmStockName(ui::Session& session);

  ui::FlexGrid mshResult{this, "mshResult"};
  ui::Frame Frame1{this, "Frame1"};
  ui::Label Label1{this, "Label1"};  // the red mark
  ui::Label Label4{this, "Label4"};
  ui::TextBox txtStockName{this, "txtStockName"};
  ui::Label labNote{this, "labNote"};
  ui::TextBox txtNote{this, "txtNote"};
  ui::CommandButton comAdd{this, "comAdd"};
  ui::CommandButton comDelete{this, "comDelete"};
  ui::CommandButton comModify{this, "comModify"};
  ui::CommandButton comSave{this, "comSave"};
  ui::CommandButton Command2{this, "Command2"};  // 退出
  // Icons over comAdd, comDelete, comModify, comSave and Command2.
  ui::PictureBox Picture1{this, "Picture1"};
  ui::PictureBox Picture2{this, "Picture2"};
  ui::PictureBox Picture3{this, "Picture3"};
  ui::PictureBox Picture4{this, "Picture4"};
  ui::PictureBox Picture6{this, "Picture6"};

  // This window calls the unsaved-change mark ChangeFlag.
  int& ChangeFlag = DataChanged;

 protected:
  void design() override;
  bool validate() override;
  std::string deleteQuestion() const override;
  bool keyTaken(bool adding) override;
};

}  // namespace masterdata
