// The receipt revision list (修改收据): one row per receipt of a date range,
// optionally for a customer, newest first; modify in the receipt window, void,
// view line by line in frmSjQuery, print.
#pragma once

#include <string>

#include "app/context.h"
#include "ui/ui.h"

namespace finance {

class frmModiSj : public app::AppForm {
 public:
  explicit frmModiSj(ui::Session& s);

  // The chosen receipt's number (the receipt window and view read it) and
  // the operator who saved it last.
  std::string pListNumber;
  std::string OperMan;

  ui::Toolbar Toolbar1{this, "Toolbar1"};
  ui::Label Label1{this, "Label1"};
  ui::DatePicker dtpStart{this, "dtpStart"};
  ui::Label Label2{this, "Label2"};
  ui::DatePicker dtpEnd{this, "dtpEnd"};
  ui::Label Label3{this, "Label3"};
  ui::TextBox txtName{this, "txtName"};
  ui::CommandButton Command1{this, "Command1"};
  ui::PictureBox Picture2{this, "Picture2"};
  ui::FlexGrid mshResult{this, "mshResult"};

  // Runs the query again.
  void mshRefresh();

 protected:
  void design() override;
  void Form_Load() override;

 private:
  void setHeadings();
  // The current row's trimmed number, or "" on the heading row.
  std::string chosenNumber() const;
  void rowClicked();
  void rowDblClicked();
  void modify();
  void remove();
  void toolbarClicked(ui::ToolButton& button);
};

}  // namespace finance
