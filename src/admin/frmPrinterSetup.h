// The printer setup dialog of the settings dialog's printer holder: an
// installed printer and a paper size, chosen from lists.
#pragma once

#include <string>

#include "app/context.h"
#include "ui/ui.h"

namespace admin {

class frmPrinterSetup : public app::AppForm {
 public:
  explicit frmPrinterSetup(ui::Session& s);

  // In: the holder's device and paper code. Out, when Accepted: the choice.
  std::string Device;
  int PaperCode = 9;
  bool Accepted = false;

  ui::Label Label1{this, "Label1"};
  ui::ComboBox comPrinter{this, "comPrinter"};
  ui::Label Label2{this, "Label2"};
  ui::ComboBox comPaper{this, "comPaper"};
  ui::CommandButton Command1{this, "Command1"};
  ui::CommandButton Command2{this, "Command2"};

 protected:
  void design() override;
  void Form_Load() override;
};

}  // namespace admin
