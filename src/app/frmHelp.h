// The company web-site window: opens the maker's site in the desktop's browser
// and says where it went.
#pragma once

#include "app/context.h"
#include "ui/ui.h"

namespace app {

class frmHelp : public AppForm {
 public:
  explicit frmHelp(ui::Session& s);

  ui::Label Label1{this, "Label1"};
  ui::CommandButton Command1{this, "Command1"};

 protected:
  void design() override;
  void Form_Load() override;
};

}  // namespace app
