// The month-end carry-over window.
#pragma once

#include "app/context.h"
#include "ui/ui.h"

namespace periods {

// A carry-over window whose run moves the session one period forward per success.
class frmTreasurerPeriodConvert : public app::AppForm {
 public:
  explicit frmTreasurerPeriodConvert(ui::Session& s);

  ui::ProgressBar proBar{this, "proBar"};
  ui::CommandButton Command1{this, "Command1"};  // 结转
  ui::PictureBox Picture2{this, "Picture2"};
  ui::CommandButton Command2{this, "Command2"};  // 取消
  ui::PictureBox Picture3{this, "Picture3"};

 protected:
  void design() override;

 private:
  void run();
  // Enables or disables each button together with the picture box over it.
  void setButtons(bool carry, bool close);
  // Set while run is active, so a second click does nothing.
  bool running_ = false;
};

}  // namespace periods
