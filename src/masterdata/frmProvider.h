// The suppliers window: maintains the supplier table Provider on the
// maintenance pattern, with a quick search by number, pinyin code or name.
#pragma once

#include "masterdata/maintenance.h"

namespace masterdata {

class frmProvider : public MaintenanceForm {
 public:
  explicit frmProvider(ui::Session& session);

  ui::TextBox txtLocation{this, "txtLocation"};
  ui::CommandButton Command1{this, "Command1"};
  ui::CommandButton Command6{this, "Command6"};
  ui::FlexGrid mshResult{this, "mshResult"};
  ui::Frame Frame1{this, "Frame1"};
  ui::TextBox txtProviderName{this, "txtProviderName"};
  ui::TextBox txtProviderNumber{this, "txtProviderNumber"};
  ui::TextBox txtPyJm{this, "txtPyJm"};
  ui::TextBox txtLiaiAddr{this, "txtLiaiAddr"};
  ui::TextBox txtLiaiMan{this, "txtLiaiMan"};
  ui::TextBox txtLiaiTele{this, "txtLiaiTele"};
  ui::CommandButton comAdd{this, "comAdd"};
  ui::CommandButton comModify{this, "comModify"};
  ui::CommandButton comDelete{this, "comDelete"};
  ui::CommandButton comSave{this, "comSave"};
  ui::CommandButton comPrint{this, "comPrint"};
  ui::CommandButton comExit{this, "comExit"};
  // Icons over the buttons, in the buttons' order.
  ui::PictureBox Picture6{this, "Picture6"};
  ui::PictureBox Picture2{this, "Picture2"};
  ui::PictureBox Picture7{this, "Picture7"};
  ui::PictureBox Picture4{this, "Picture4"};
  ui::PictureBox Picture5{this, "Picture5"};
  ui::PictureBox Picture3{this, "Picture3"};
  ui::ControlArray<ui::Label> Label1{this, "Label1"};
  ui::ControlArray<ui::Label> Label2{this, "Label2"};  // the red marks

 protected:
  void design() override;
  void Form_Load() override;
  bool validate() override;
  std::string deleteQuestion() const override;
  void fieldChanged(ui::Control& field) override;
  bool referenced() override;
};

}  // namespace masterdata
