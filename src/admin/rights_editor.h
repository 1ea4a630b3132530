// The operator rights: the list of operators (frmOperRight) and the editor of
// one operator's rights string (frmOperRightSet), one check box per position.
#pragma once

#include <cstdint>
#include <string>

#include "app/context.h"
#include "ui/ui.h"

namespace admin {

// Number of rights positions; the editor always writes this many characters.
inline constexpr int kRightPositions = 85;

// Caption of rights position pos (1 to 85): the governed main-menu item's
// caption without its leading blank, or the editor's own caption where the
// two differ. "" outside 1 to 85.
std::string RightCaption(int pos);

class frmOperRight : public app::AppForm {
 public:
  explicit frmOperRight(ui::Session& session);

  // id of the operator chosen in the list, read by the editor when it opens.
  std::string Id;

  ui::Toolbar Toolbar1{this, "Toolbar1"};
  ui::FlexGrid mshResult{this, "mshResult"};

 protected:
  void design() override;
  void Form_Load() override;

 private:
  // Fills the list (the administrator's row only for the administrator).
  void LoadRightsOperators();
  // Opens the editor for the current row (nothing on the heading row).
  void editCurrent();
};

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
