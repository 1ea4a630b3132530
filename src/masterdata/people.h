// What the salesmen and the staff windows share: five fields (number, name,
// a third field, telephone, note) under a grid of every row ordered by
// number, no search box, the 工号/操作员 delete texts, and the level column
// that both write beside the fields (a blank on insert, empty on update).
#pragma once

#include <string>

#include "masterdata/maintenance.h"

namespace masterdata {

class PeopleForm : public MaintenanceForm {
 public:
  ui::FlexGrid mshResult{this, "mshResult"};
  ui::Frame Frame1{this, "Frame1"};
  ui::TextBox txtNumber{this, "txtNumber"};
  ui::TextBox txtName{this, "txtName"};
  ui::TextBox txtPassword{this, "txtPassword"};  // the third field
  ui::TextBox txtTele{this, "txtTele"};
  ui::TextBox txtNote{this, "txtNote"};
  ui::CommandButton comAdd{this, "comAdd"};
  ui::CommandButton comDelete{this, "comDelete"};
  ui::CommandButton comModify{this, "comModify"};
  ui::CommandButton comSave{this, "comSave"};
  ui::CommandButton Command1{this, "Command1"};  // 打印
  ui::CommandButton Command2{this, "Command2"};  // 退出
  ui::PictureBox Picture1{this, "Picture1"};
  ui::PictureBox Picture2{this, "Picture2"};
  ui::PictureBox Picture3{this, "Picture3"};
  ui::PictureBox Picture4{this, "Picture4"};
  ui::PictureBox Picture5{this, "Picture5"};
  ui::PictureBox Picture6{this, "Picture6"};
  ui::ControlArray<ui::Label> Label1{this, "Label1"};
  ui::ControlArray<ui::Label> Label2{this, "Label2"};  // the red marks

  // Fills the grid with every row (the pattern's full list).
  int ListRecords() { return FillAll(); }

 protected:
  PeopleForm(ui::Session& session, std::string name) : MaintenanceForm(session, std::move(name)) {}

  // Registers the five fields (number, name and third field with keyFlags,
  // the third also with thirdFlags), adds what both windows share to s (the
  // level column, grid widths, buttons, focus, delete texts) and sets it up.
  void setupPeople(MaintenanceSetup s, const std::string& thirdColumn, unsigned keyFlags, unsigned thirdFlags);
  // Lays out the window with its caption, size and the third field's label.
  void designPeople(const std::string& caption, int width, int height, const std::string& thirdLabel);

  std::string deleteQuestion() const override;
  // On adding, a taken number is refused as an existing 操作员.
  bool keyTaken(bool adding) override;
};

}  // namespace masterdata
