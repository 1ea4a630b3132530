// The About window: product, version and maker; closed only by its picture button.
#pragma once

#include "app/context.h"
#include "ui/ui.h"

namespace app {

class frmAbout : public AppForm {
 public:
  explicit frmAbout(ui::Session& s);

  ui::Label Label2{this, "Label2"};
  ui::Label Label7{this, "Label7"};
  ui::Label Label6{this, "Label6"};
  ui::Image Image1{this, "Image1"};
  ui::Label Label1{this, "Label1"};
  ui::CommandButton Command1{this, "Command1"};

 protected:
  void design() override;
};

}  // namespace app
