// The code tables that describe goods: categories (frmFrugType), dosage
// forms (frmFrugJx) and units of measure (frmFrugComputation) share one
// window design on the maintenance pattern; each brings its own words,
// table and print code. Goods and ledger rows refer to an entry by its name.
#pragma once

#include <string>

#include "masterdata/maintenance.h"

namespace masterdata {

// What differs between the three code-table windows.
struct CodeTableWords {
  const char* caption;        // also the print title
  const char* table;          // in statements
  const char* logTable;       // record images and log rows
  const char* module;         // log rows
  const char* numberWord;     // "剂型编号": labels and messages
  const char* nameWord;       // "剂型名称"
  const char* entryWord;      // "剂型": the duplicate-number message
  const char* deleteWord;     // "编号": the delete question's first label
  const char* numberHeading;  // grid headings
  const char* nameHeading;
  const char* noticeWord;     // "商品剂型信息": completion notices
  bool nameBeforeCode;        // order of the last two checks on saving
  int printCode;
  int labelShift;             // twips the fields move right for longer labels
};

class CodeTableForm : public MaintenanceForm {
 public:
  ui::FlexGrid mshResult{this, "mshResult"};
  ui::Frame Frame1{this, "Frame1"};
  ui::Label Label7{this, "Label7"};
  ui::Label Label2{this, "Label2"};
  ui::TextBox txtTypeNumber{this, "txtTypeNumber"};
  ui::Label Label1{this, "Label1"};
  ui::Label Label3{this, "Label3"};
  ui::TextBox txtPyJm{this, "txtPyJm"};
  ui::Label Label6{this, "Label6"};
  ui::Label Label4{this, "Label4"};
  ui::TextBox txtTypeName{this, "txtTypeName"};
  ui::Label labNote{this, "labNote"};
  ui::TextBox txtNote{this, "txtNote"};
  ui::CommandButton comAdd{this, "comAdd"};
  ui::CommandButton comDelete{this, "comDelete"};
  ui::CommandButton comModify{this, "comModify"};
  ui::CommandButton comSave{this, "comSave"};
  ui::CommandButton Command1{this, "Command1"};  // 打印
  ui::CommandButton Command2{this, "Command2"};  // 退出
  // Icons over comAdd, comDelete, comModify, comSave, Command1, Command2.
  ui::PictureBox Picture1{this, "Picture1"};
  ui::PictureBox Picture2{this, "Picture2"};
  ui::PictureBox Picture3{this, "Picture3"};
  ui::PictureBox Picture4{this, "Picture4"};
  ui::PictureBox Picture5{this, "Picture5"};
  ui::PictureBox Picture6{this, "Picture6"};

  // These windows call the unsaved-change mark ChangeFlag.
  int& ChangeFlag = DataChanged;

  const CodeTableWords& words() const { return words_; }

 protected:
  CodeTableForm(ui::Session& session, std::string name, const CodeTableWords& words);

  void design() override;
  bool validate() override;
  std::string deleteQuestion() const override;
  void fieldChanged(ui::Control& field) override;
  bool keyTaken(bool adding) override;

 private:
  // Shows the refusal, puts the focus in the field and returns false.
  bool refuseAt(ui::Control& field, const std::string& text);

  const CodeTableWords& words_;
};

}  // namespace masterdata
