// The operation-log list: log rows of a date range, by module and action,
// newest first; a double-click opens the row field by field.
#pragma once

#include <string>

#include "app/context.h"
#include "data/distinct.h"
#include "ui/ui.h"

namespace admin {

class frmLog : public app::AppForm {
 public:
  explicit frmLog(ui::Session& s);

  // The id of the row last double-clicked, as the grid shows it; frmLogShow reads it.
  std::string Id;

  ui::Toolbar Toolbar1{this, "Toolbar1"};
  ui::Label Label1{this, "Label1"};
  ui::Label Label2{this, "Label2"};
  ui::Label Label3{this, "Label3"};
  ui::Label Label4{this, "Label4"};
  ui::Label Label5{this, "Label5"};
  ui::DatePicker dtpStart{this, "dtpStart"};
  ui::DatePicker dtpEnd{this, "dtpEnd"};
  ui::ComboBox Combo1{this, "Combo1"};
  ui::ComboBox comContent{this, "comContent"};
  ui::CommandButton Command1{this, "Command1"};
  ui::PictureBox Picture2{this, "Picture2"};
  ui::FlexGrid mshResult{this, "mshResult"};

 protected:
  void design() override;
  void Form_Load() override;

 private:
  // Widths and headings of the empty grid, heading row painted.
  void SetLogColumns();
  // Runs the query of the chosen dates and filters into the grid: the rows
  // found, numbered, with the cursor on row 1.
  void QueryLog();
  // "全部" then each distinct value of the log column.
  void fillChoices(ui::ComboBox& combo, data::DistinctList list);
  void toolbarClicked(ui::ToolButton& button);
  void openRow();
};

}  // namespace admin
