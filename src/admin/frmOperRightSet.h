// The rights editor: one operator's rights string, one check box per position.
#pragma once

#include <cstdint>
#include <string>

#include "admin/rights_editor.h"
#include "app/context.h"
#include "ui/ui.h"

namespace admin {

class frmOperRightSet : public app::AppForm {
 public:
  explicit frmOperRightSet(ui::Session& session);

  ui::Label Label1{this, "Label1"};
  ui::Label Label2{this, "Label2"};
  ui::ControlArray<ui::Frame> Frame1{this, "Frame1"};
  ui::ControlArray<ui::CheckBox> Check1{this, "Check1"};  // index n-1 is position n
  ui::CommandButton Command1{this, "Command1"};            // 确定
  ui::CommandButton Command2{this, "Command2"};            // 取消
  ui::PictureBox Picture6{this, "Picture6"};
  ui::PictureBox Picture3{this, "Picture3"};

 protected:
  void design() override;
  void Form_Load() override;

 private:
  // Writes the ticked boxes as 85 characters, with a log row.
  void saveRights();

  std::int32_t operId_ = 0;
  std::string rights_;
  std::string name_;
};

}  // namespace admin
