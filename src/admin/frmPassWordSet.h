// The logged-in operator changes his or her own password.
#pragma once

#include <string>

#include "app/context.h"
#include "ui/ui.h"

namespace admin {

class frmPassWordSet : public app::AppForm {
 public:
  explicit frmPassWordSet(ui::Session& s);

  ui::Label Label1{this, "Label1"};
  ui::Label Label2{this, "Label2"};
  ui::Label Label3{this, "Label3"};
  ui::Label Label4{this, "Label4"};
  ui::Label Label5{this, "Label5"};
  ui::TextBox txtOldPassword{this, "txtOldPassword"};
  ui::TextBox txtNewPassword1{this, "txtNewPassword1"};
  ui::TextBox txtNewPassword2{this, "txtNewPassword2"};
  ui::CommandButton Command1{this, "Command1"};
  ui::CommandButton Command2{this, "Command2"};
  ui::PictureBox Picture2{this, "Picture2"};
  ui::PictureBox Picture3{this, "Picture3"};

 protected:
  void design() override;
  void Form_Activate() override;

 private:
  // The checks in order, then the new hash stored and the run-time value set.
  void changePassword();
  // Shows a refusal (information, "提示") and puts the focus on `field`.
  void refuse(const char* text, ui::TextBox& field);
};

}  // namespace admin
