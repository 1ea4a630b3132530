// The loss and overflow document: stock-taking differences of batches in
// stock in the current period, saved as one YS document of signed ledger
// rows. LossOrOver chooses the mode: 0 losses (quantities 0 or below), 1
// overflows (0 or above).
#pragma once

#include <string>

#include "app/context.h"
#include "data/db.h"
#include "lookup/caller.h"
#include "ui/ui.h"

namespace stock {

// Line grid columns of the loss window.
namespace losscol {
inline constexpr int Key = 1, Name = 2, Spec = 3, Factory = 4, Unit = 5, Batch = 6, Indate = 7, Quantity = 8,
                     Price = 9, Amount = 10, Confirm = 11, Count = 24;
}

class frmFrugLoss : public app::AppForm, public app::LookupCaller {
 public:
  explicit frmFrugLoss(ui::Session& s);

  // Stock search of the current period (batches whose stock is above 0);
  // apostrophes leave ScanKey. Mode 0 every batch, mode 1 by the key rule;
  // a single match fills the current line. 0 nothing found, 2 found.
  int GetFrugStore(int mode, std::string& ScanKey);
  // Trims Indate and checks it as an expiry date; once past the length and
  // range tests the text (a valid date as "YYYY-MM-DD") goes into the cell.
  bool VerifyIndate(std::string& Indate, int xRow, int xCol);
  // The quantity of the mode: not empty, numeric, with the mode's sign.
  bool VerifyQuantity(const std::string& FrugName, std::string& CompareStr);
  // Quantity1 (the batch's lines) plus Quantity2 (its stock) is 0 or more.
  bool VerifyStoreNumber(double Quantity1, double Quantity2);
  // Not empty, numeric (blanks count as 0), not below 0.
  bool VerifyPrice(const std::string& CompareStr);

  // 1 while the document has unsaved changes.
  int ModifyFlag = 0;

  ui::Toolbar Toolbar1{this, "Toolbar1"};
  ui::Label LabTitle{this, "LabTitle"};
  ui::Label labDate{this, "labDate"};
  ui::Label LabRq{this, "LabRq"};
  ui::Label Label2{this, "Label2"};
  ui::Label labMakeList{this, "labMakeList"};
  ui::Label Label3{this, "Label3"};
  ui::Label labListNumber{this, "labListNumber"};
  ui::Label labProviderIndex{this, "labProviderIndex"};
  ui::Label Label10{this, "Label10"};
  ui::TextBox txtAddDesReason{this, "txtAddDesReason"};
  ui::FlexGrid mshResult{this, "mshResult"};
  ui::TextBox Text1{this, "Text1"};
  ui::Label Label4{this, "Label4"};

  // The line the batch lookup fills.
  ui::FlexGrid* LineGrid() override { return &mshResult; }

 protected:
  void design() override;
  void Form_Load() override;
  void Form_Activate() override;
  void Form_QueryUnload(int& cancel, int unloadMode) override;

 private:
  void SetGridWidths();
  void AddLine();
  void DelLine();
  void FillLineFromStock(const data::Row& row);
  void FocusCell(int row, int col);
  void PrintLossList();
  void SaveList();

  void numberLines();
  // Lays the editor over the current cell with its text; open (unlocked,
  // light cyan) or shut (locked, button face).
  void placeEditor(bool open);
  void editorChanged();
  void editorEnter();
  void cellClicked();
  void toolbarClicked(ui::ToolButton& button);
  bool refuseAt(const std::string& text, int row, int col);
  // The batch's stock in the period, as a whole number; 0 when it is not
  // above 0.
  double batchStock(const std::string& number, const std::string& name, const std::string& batch);
  std::string mode() const;

  std::string ListPrefix;
  bool placing_ = false;
};

}  // namespace stock
