// Asks the buyer's name printed on a layout-7 document: opens with
// PrintPartner, and "确认" stores the trimmed name back and closes.
#pragma once

#include "app/context.h"
#include "ui/ui.h"

namespace printing {

class frmCustomerName : public app::AppForm {
 public:
  explicit frmCustomerName(ui::Session& session);

  ui::Label Label1{this, "Label1"};
  ui::TextBox Text1{this, "Text1"};
  ui::CommandButton Command1{this, "Command1"};

 protected:
  void design() override;
  void Form_Load() override;

 private:
  void Command1_Click();
};

}  // namespace printing
