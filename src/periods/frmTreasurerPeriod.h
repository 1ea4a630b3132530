// The initial accounting period: the administrator sets the month the books
// start in during data initialisation.
#pragma once

#include <string>

#include "app/context.h"
#include "ui/ui.h"

namespace periods {

class frmTreasurerPeriod : public app::AppForm {
 public:
  explicit frmTreasurerPeriod(ui::Session& s);

  // Trims mYear in place; true for four digits beginning with "20".
  bool verifyYear(std::string& mYear);
  // Trims mMonth in place; true for a whole number 1..12.
  bool verifyMonth(std::string& mMonth);

  // The initialisation state read at load.
  int InitState = 0;

  ui::TextBox txtYear{this, "txtYear"};
  ui::TextBox txtMonth{this, "txtMonth"};
  ui::Label Label6{this, "Label6"};  // 会计年份
  ui::Label Label7{this, "Label7"};  // 会计月份
  ui::CommandButton comSet{this, "comSet"};
  ui::PictureBox Picture2{this, "Picture2"};
  ui::CommandButton comSave{this, "comSave"};
  ui::PictureBox Picture4{this, "Picture4"};
  ui::CommandButton comExit{this, "comExit"};
  ui::PictureBox Picture3{this, "Picture3"};
  ui::Label Label1{this, "Label1"};
  ui::Label Label2{this, "Label2"};
  ui::Label Label3{this, "Label3"};
  ui::Label Label4{this, "Label4"};
  ui::Label Label5{this, "Label5"};

 protected:
  void design() override;
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void unlock();
  void save();
};

}  // namespace periods
