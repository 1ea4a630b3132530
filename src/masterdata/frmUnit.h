// The own-company window: shows the one row of Unit and, after 设置,
// saves it whole; the saved values become the run-time company values.
#pragma once

#include "app/context.h"
#include "ui/ui.h"

namespace masterdata {

class frmUnit : public app::AppForm {
 public:
  explicit frmUnit(ui::Session& session);

  int DataChanged = 0;  // 1 = typed changes not saved
  int Editing = 0;      // 1 after 设置, until the window closes

  ui::TextBox txtUserName{this, "txtUserName"};
  ui::TextBox txtUnitName{this, "txtUnitName"};
  ui::TextBox txtLiaiAddr{this, "txtLiaiAddr"};
  ui::TextBox txtPostCode{this, "txtPostCode"};
  ui::TextBox txtLiaiTele{this, "txtLiaiTele"};
  ui::TextBox txtFax{this, "txtFax"};
  ui::TextBox txtMobile{this, "txtMobile"};
  ui::TextBox txtTitle{this, "txtTitle"};
  ui::CommandButton comSet{this, "comSet"};
  ui::CommandButton comSave{this, "comSave"};
  ui::CommandButton comExit{this, "comExit"};
  ui::PictureBox Picture2{this, "Picture2"};
  ui::PictureBox Picture4{this, "Picture4"};
  ui::PictureBox Picture3{this, "Picture3"};
  ui::ControlArray<ui::Label> Label1{this, "Label1"};
  ui::ControlArray<ui::Label> Label2{this, "Label2"};  // the red marks

 protected:
  void design() override;
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  // The eight fields in the window's order.
  std::vector<ui::TextBox*> fields();
  void startEditing();
  void save();
};

}  // namespace masterdata
