// The end of data initialisation: closes the phase (state 2) once the initial
// period is set.
#pragma once

#include "app/context.h"
#include "ui/ui.h"

namespace periods {

class frmEndInitData : public app::AppForm {
 public:
  explicit frmEndInitData(ui::Session& s);

  // The period flag last read; 0 until one was read.
  int PeriodFlag = 0;

  ui::CommandButton Command1{this, "Command1"};  // 结束初始化
  ui::PictureBox Picture4{this, "Picture4"};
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
};

}  // namespace periods
