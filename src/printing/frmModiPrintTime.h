// "打印日期": the administrator's date line for the document layouts. Opens
// with today "YYYY-MM-DD" and the current time; "确认" sets PrintDate to
// "打印日期:" + the trimmed text, "取消" clears it; both close the dialog.
#pragma once

#include "app/context.h"
#include "ui/ui.h"

namespace printing {

class frmModiPrintTime : public app::AppForm {
 public:
  explicit frmModiPrintTime(ui::Session& session);

  ui::Label Label1{this, "Label1"};
  ui::TextBox Text1{this, "Text1"};
  ui::CommandButton Command1{this, "Command1"};
  ui::CommandButton Command2{this, "Command2"};

 protected:
  void design() override;
  void Form_Load() override;

 private:
  void Command1_Click();
  void Command2_Click();
};

}  // namespace printing
