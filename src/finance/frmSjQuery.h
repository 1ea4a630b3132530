#pragma once

#include <string>

#include "app/context.h"
#include "ui/ui.h"

namespace finance {

// The receipt view (收据清单): the lines of the receipt chosen in the list.
class frmSjQuery : public app::AppForm {
 public:
  explicit frmSjQuery(ui::Session& s);

  ui::Label Label1{this, "Label1"};
  ui::Label labDate{this, "labDate"};
  ui::Label Label2{this, "Label2"};
  ui::Label labProvider{this, "labProvider"};
  ui::Label Label3{this, "Label3"};
  ui::Label labListNumber{this, "labListNumber"};
  ui::FlexGrid mshResult{this, "mshResult"};
  ui::CommandButton Command1{this, "Command1"};
  ui::PictureBox Picture1{this, "Picture1"};
  ui::CommandButton Command2{this, "Command2"};
  ui::PictureBox Picture3{this, "Picture3"};

  // Reloads the lines.
  void mshRefresh();

 protected:
  void design() override;
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void setWidths();
  std::string number_;
};

}  // namespace finance
