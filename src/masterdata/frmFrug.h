// The goods window: maintains the goods table Frug on the maintenance
// pattern, with the number proposal, the pinyin code following the name, the
// Enter walk, the edition-dependent fields, the goods checks, the barcode
// copied to the ledger on saving and the administrator's clearing of all goods.
#pragma once

#include <string>
#include <vector>

#include "masterdata/maintenance.h"

namespace masterdata {

// The number proposed for new goods: the highest leading number of the goods
// numbers plus 1, rounded half to even, as plain digits; "201000" for an empty
// table; "" when the proposal does not fit a 32-bit signed integer.
std::string NextFrugNumber(data::DbConn& db);

// The barcode rule: a code of 10 or more characters, or beginning "69", must
// be a valid EAN-13; any other code passes.
bool BarcodeAccepted(const std::string& trimmed);

class frmFrug : public MaintenanceForm {
 public:
  explicit frmFrug(ui::Session& session);

  // 1 while a change of the name or pinyin code made in adding or modifying
  // is unsaved (the pattern's DataChanged under this window's name).
  int& ChangeFlag = DataChanged;

  // The checks before a save, in their fixed order: the first failure shows
  // its message (stop icon, "提示"), takes the focus to its field and returns
  // false. Reads the code tables; writes nothing. Database errors are thrown.
  bool VerifyInput();
  // Lists the goods: mode 0 all (and the count in labTotal), mode 1 by key
  // (apostrophes removed): a numeric key by barcode, then by number; any other
  // key by pinyin code, then by name. Nothing found shows FrugScanHelp and
  // leaves the grid blank. Returns the number of rows listed.
  int SearchRecords(int mode, std::string key) override;
  // The administrator's emptying of the whole goods table, behind two
  // questions and the administrator password.
  void ClearAllFrug();

  // Search area.
  ui::Label labTotal{this, "labTotal"};
  ui::TextBox txtLocation{this, "txtLocation"};
  ui::CommandButton Command1{this, "Command1"};
  ui::CommandButton Command6{this, "Command6"};
  ui::FlexGrid mshResult{this, "mshResult"};
  // The edit panel, in the order of its rows.
  ui::Frame Frame1{this, "Frame1"};
  ui::TextBox txtName{this, "txtName"};
  ui::TextBox txtFrugNumber{this, "txtFrugNumber"};
  ui::TextBox txtPyJm{this, "txtPyJm"};
  ui::ComboBox comType{this, "comType"};
  ui::TextBox txtFactory{this, "txtFactory"};
  ui::ComboBox comJx{this, "comJx"};
  ui::TextBox txtSpecification{this, "txtSpecification"};
  ui::ComboBox comUnit{this, "comUnit"};
  ui::TextBox txtComfirmNumber{this, "txtComfirmNumber"};
  ui::TextBox txtQuantity{this, "txtQuantity"};
  ui::TextBox txtLowLimit{this, "txtLowLimit"};
  ui::TextBox txtHighLimit{this, "txtHighLimit"};
  ui::TextBox txtCommonName{this, "txtCommonName"};
  ui::TextBox txtBarcode{this, "txtBarcode"};
  ui::ComboBox comPrescription{this, "comPrescription"};
  ui::ComboBox comBigClass{this, "comBigClass"};
  ui::ComboBox comMedicalInsurance{this, "comMedicalInsurance"};
  ui::TextBox txtNewInPrice{this, "txtNewInPrice"};
  ui::TextBox txtTradePrice{this, "txtTradePrice"};
  ui::TextBox txtRetailPrice{this, "txtRetailPrice"};
  ui::TextBox txtPercent{this, "txtPercent"};
  // Buttons, from the left.
  ui::CommandButton Command2{this, "Command2"};
  ui::CommandButton comAdd{this, "comAdd"};
  ui::CommandButton comModify{this, "comModify"};
  ui::CommandButton comDelete{this, "comDelete"};
  ui::CommandButton comSave{this, "comSave"};
  ui::CommandButton comPrint{this, "comPrint"};
  ui::CommandButton comExit{this, "comExit"};
  // Icons over the buttons whose captions begin with two blanks.
  ui::PictureBox Picture1{this, "Picture1"};  // Command6
  ui::PictureBox Picture2{this, "Picture2"};  // Command1
  ui::PictureBox Picture3{this, "Picture3"};  // comModify
  ui::PictureBox Picture4{this, "Picture4"};  // comExit
  ui::PictureBox Picture5{this, "Picture5"};  // comSave
  ui::PictureBox Picture6{this, "Picture6"};  // comPrint
  ui::PictureBox Picture7{this, "Picture7"};  // comDelete
  ui::PictureBox Picture8{this, "Picture8"};  // comAdd
  // Captions (0 to 3 the search area's) and the red required marks.
  ui::ControlArray<ui::Label> Label1{this, "Label1"};
  ui::ControlArray<ui::Label> Label2{this, "Label2"};

 protected:
  void design() override;
  void Form_Load() override;
  bool validate() override { return VerifyInput(); }
  std::string deleteQuestion() const override;
  void fieldChanged(ui::Control& field) override;
  void stateSet(int state) override;
  void showRow() override;
  void deleteRecord() override;
  void saveRecord() override;

 private:
  // A field of the edit panel: its caption, place (row 1 to 6, column 0 to
  // 3) and whether a red mark stands before the caption. Field i has the
  // caption Label1(i + 2) and, when marked, the mark Label2(i).
  struct PanelField {
    ui::Control* field;
    const char* caption;
    int row;
    int col;
    bool marked;
  };
  std::vector<PanelField> panel_;
  int panelIndex(const ui::Control& field) const;
  // Shows or hides a panel field with its caption and mark.
  void showField(ui::Control& field, bool shown);
  void showMark(ui::Control& field, bool shown);

  // Load: the edition and price-mode layout, and the combo lists.
  void applyEdition();
  void fillLists();
  std::string specHeading() const;

  // Keys and icons.
  void wireKeys();
  void wireIcons();
  void searchClicked();
  void helpClicked();

  // Grid.
  void fillFrugGrid(const data::Rows& rows);

  // Saving: the checks of the save itself, and the writes with the log row
  // and the barcode copy in one transaction. Return false when refused.
  bool saveAdd();
  bool saveModify();
  // Stop icon, title "提示", focus to the field; returns false.
  bool refuseAt(ui::Control& field, std::string_view text);
};

}  // namespace masterdata
