// Charge items (费用项目): the named kinds of expense a charge document is
// booked under, kept in ChargeType on the maintenance pattern. Charges keep
// an item by its name only.
#pragma once

#include <string>

#include "masterdata/maintenance.h"

namespace finance {

class frmChargeList : public masterdata::MaintenanceForm {
 public:
  explicit frmChargeList(ui::Session& session);

  ui::FlexGrid mshResult{this, "mshResult"};
  ui::Frame Frame1{this, "Frame1"};
  ui::Label Label7{this, "Label7"};  // red marks
  ui::Label Label6{this, "Label6"};
  ui::Label Label2{this, "Label2"};
  ui::TextBox txtTypeNumber{this, "txtTypeNumber"};
  ui::Label Label4{this, "Label4"};
  ui::TextBox txtTypeName{this, "txtTypeName"};
  ui::Label labNote{this, "labNote"};
  ui::TextBox txtNote{this, "txtNote"};
  ui::CommandButton comAdd{this, "comAdd"};
  ui::CommandButton comDelete{this, "comDelete"};
  ui::CommandButton comModify{this, "comModify"};
  ui::CommandButton comSave{this, "comSave"};
  ui::CommandButton Command1{this, "Command1"};  // 打印
  ui::CommandButton Command2{this, "Command2"};  // 退出
  // Icons over comAdd, comDelete, comModify, comSave, Command1, Command2.
  ui::PictureBox Picture1{this, "Picture1"};
  ui::PictureBox Picture2{this, "Picture2"};
  ui::PictureBox Picture3{this, "Picture3"};
  ui::PictureBox Picture4{this, "Picture4"};
  ui::PictureBox Picture5{this, "Picture5"};
  ui::PictureBox Picture6{this, "Picture6"};

 protected:
  void design() override;
  bool validate() override;
  std::string deleteQuestion() const override;
  bool keyTaken(bool adding) override;
  void gridFilled(int records) override;
};

}  // namespace finance
