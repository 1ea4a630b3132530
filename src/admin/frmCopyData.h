// The database backup window: copies the database into a chosen folder under
// the day's date.
#pragma once

#include "app/context.h"
#include "ui/ui.h"

namespace admin {

class frmCopyData : public app::AppForm {
 public:
  explicit frmCopyData(ui::Session& s);

  // Opens the desktop's folder chooser; the folder list follows the choice.
  ui::CommandButton drvCopy{this, "drvCopy"};
  ui::FolderChooser dirCopy{this, "dirCopy"};
  ui::Label Label1{this, "Label1"};
  ui::TextBox txtDir{this, "txtDir"};
  ui::ProgressBar proBar{this, "proBar"};
  ui::CommandButton Command1{this, "Command1"};  // 备份数据
  ui::CommandButton Command2{this, "Command2"};  // 取消
  ui::PictureBox Picture4{this, "Picture4"};     // icon on Command1
  ui::PictureBox Picture3{this, "Picture3"};     // icon on Command2

 protected:
  void design() override;
  void Form_Load() override;

 private:
  void chooseFolder();
  void backup();

  bool running_ = false;
};

}  // namespace admin
