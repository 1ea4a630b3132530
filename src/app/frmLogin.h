// The login window: work number and password, three counted tries.
#pragma once

#include "app/context.h"
#include "ui/ui.h"

namespace app {

class frmLogin : public AppForm {
 public:
  explicit frmLogin(ui::Session& s);

  // True only after a successful login; read by the start-up once the window closed.
  bool LoginSucceeded = false;

  ui::Label Label1{this, "Label1"};
  ui::Label Label4{this, "Label4"};
  ui::Label Label2{this, "Label2"};
  ui::TextBox txtUserName{this, "txtUserName"};
  ui::Label Label3{this, "Label3"};
  ui::TextBox txtPassword{this, "txtPassword"};
  ui::Label Label5{this, "Label5"};
  ui::Label Label6{this, "Label6"};
  ui::CommandButton Command1{this, "Command1"};
  ui::PictureBox Picture1{this, "Picture1"};
  ui::CommandButton Command2{this, "Command2"};
  ui::PictureBox Picture2{this, "Picture2"};
  ui::Label labName{this, "labName"};
  ui::Label labTele{this, "labTele"};

 protected:
  void design() override;
  void Form_Load() override;

 private:
  void okClicked();
  void cancelClicked();
  // True while the delivered administrator still has the default initial password.
  bool initialCredentialsWork();

  int attempts_ = 0;
};

}  // namespace app
