// "报表打印选择": which printouts of a sales document to produce. "打印"
// sets PrintChoice 1 (sales document), 2 (stock-out document) or 3 (both) and
// closes, refusing with no box ticked; "退出" sets 0 and closes.
#pragma once

#include "app/context.h"
#include "ui/ui.h"

namespace printing {

class frmPrintSelect : public app::AppForm {
 public:
  explicit frmPrintSelect(ui::Session& session);

  ui::CheckBox Check1{this, "Check1"};
  ui::CheckBox Check2{this, "Check2"};
  ui::CommandButton Command1{this, "Command1"};
  ui::CommandButton Command2{this, "Command2"};

 protected:
  void design() override;

 private:
  void Command1_Click();
  void Command2_Click();
};

}  // namespace printing
