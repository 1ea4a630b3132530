// The start of data initialisation: empties every business table and opens
// the initialisation phase (state 1).
#pragma once

#include "app/context.h"
#include "ui/ui.h"

namespace periods {

class frmInitData : public app::AppForm {
 public:
  explicit frmInitData(ui::Session& s);

  ui::ProgressBar proBar{this, "proBar"};
  ui::CommandButton Command1{this, "Command1"};  // 初始化
  ui::PictureBox Picture5{this, "Picture5"};
  ui::CommandButton Command2{this, "Command2"};  // 取消
  ui::PictureBox Picture3{this, "Picture3"};
  ui::Label Label1{this, "Label1"};
  ui::Label Label2{this, "Label2"};
  ui::Label Label3{this, "Label3"};
  ui::Label Label4{this, "Label4"};
  ui::Label Label5{this, "Label5"};

 protected:
  void design() override;

 private:
  void run();
  bool running_ = false;
};

}  // namespace periods
