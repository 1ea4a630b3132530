// The operators window: lists the login accounts of OperMan and adds,
// modifies and deletes them. Passwords are stored as salted hashes and never
// shown: the list has no password column and the password box only takes a
// new one.
#pragma once

#include <cstdint>
#include <string>

#include "app/context.h"
#include "ui/ui.h"

namespace admin {

// Rights string of a new operator: 83 characters, "0" at 77, 79, 80 and 83.
extern const char* const kNewOperatorRights;

class frmOperManSet : public app::AppForm {
 public:
  explicit frmOperManSet(ui::Session& session);

  ui::FlexGrid mshResult{this, "mshResult"};
  ui::Frame Frame1{this, "Frame1"};
  ui::TextBox txtNumber{this, "txtNumber"};
  ui::TextBox txtName{this, "txtName"};
  ui::TextBox txtPassword{this, "txtPassword"};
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

 protected:
  void design() override;
  void Form_Load() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  // Fills the list (the administrator's row only for the administrator).
  void LoadOperators();
  // Texts, locking, colours and buttons for state 0 to 4.
  void SetOperState(int state);

  void rowClicked();
  void addClicked();
  void modifyClicked();
  void saveClicked();
  void deleteClicked();
  void printClicked();

  // The add and modify saves; false when a check refused.
  bool saveNew();
  bool saveChanged();
  // The number and name checks of both saves; false after a refusal.
  bool checkNumberAndName(std::string& number, std::string& name);
  // Cleans the work number (apostrophes, blanks) and writes it back.
  std::string cleanedNumber();
  bool refuse(const std::string& text);

  int state_ = 0;
  bool changed_ = false;
  std::int32_t selectedId_ = 0;
};

}  // namespace admin
