// The rights list: every operator, from which the rights editor opens for one.
#pragma once

#include <string>

#include "app/context.h"
#include "ui/ui.h"

namespace admin {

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

}  // namespace admin
