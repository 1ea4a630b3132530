// "赠品单": the gift document of one customer whose sales tally is handed
// over (TallyCustomerNumber ... TallyTerms). Gift lines are picked from the
// current period's stock batches; the save books them out of stock as one ZP
// document, carries the customer's new balance and marks the customer's
// untallied sales with the document's number. Always shown modally.
#pragma once

#include <string>

#include "app/context.h"
#include "app/mainmenu.h"
#include "data/db.h"
#include "lookup/caller.h"
#include "ui/ui.h"

namespace documents {

class frmZpListAdd : public app::AppForm, public app::LookupCaller, public app::HasModifyFlag {
 public:
  explicit frmZpListAdd(ui::Session& s);

  // Line grid columns.
  enum Col { kGoods = 1, kName, kSpec, kFactory, kUnit, kBatch, kIndate, kQuantity, kPrice, kAmount, kConfirm };

  // 2 when the current period holds a batch in stock matching the key (mode
  // 1) or any batch (mode 0), else 0. Apostrophes are removed from ScanKey.
  int GetFrugStore(int mode, std::string& ScanKey);
  // Line checks; all but VerifyIndate show their own refusal. VerifyIndate
  // trims the text and writes what reaches the date test into (xRow, xCol).
  bool VerifyIndate(std::string& Indate, int xRow, int xCol);
  bool VerifyQuantity(const std::string& FrugName, std::string& CompareStr);
  bool VerifyStoreNumber(const std::string& Quantity1, const std::string& Quantity2);
  bool VerifyPrice(const std::string& CompareStr);

  ui::Toolbar Toolbar1{this, "Toolbar1"};
  ui::Label LabTitle{this, "LabTitle"};
  ui::Label labDate{this, "labDate"};
  ui::Label LabRq{this, "LabRq"};
  ui::Label Label2{this, "Label2"};
  ui::Label labMakeList{this, "labMakeList"};
  ui::Label Label3{this, "Label3"};
  ui::Label labListNumber{this, "labListNumber"};
  ui::Label labProviderIndex{this, "labProviderIndex"};
  ui::TextBox txtProvider{this, "txtProvider"};
  ui::Label LabProviderName{this, "LabProviderName"};
  ui::TextBox txtProviderName{this, "txtProviderName"};
  ui::Label Label11{this, "Label11"};
  ui::TextBox txtTyNr{this, "txtTyNr"};
  ui::Label Label12{this, "Label12"};
  ui::TextBox Text3{this, "Text3"};
  ui::Label Label13{this, "Label13"};
  ui::TextBox Text2{this, "Text2"};
  ui::Label Label14{this, "Label14"};
  ui::TextBox txtJzJe{this, "txtJzJe"};
  ui::Label Label15{this, "Label15"};
  ui::TextBox Text4{this, "Text4"};
  ui::Label Label16{this, "Label16"};
  ui::TextBox txtAddDesReason{this, "txtAddDesReason"};
  ui::FlexGrid mshResult{this, "mshResult"};
  ui::TextBox Text1{this, "Text1"};
  ui::Label Label17{this, "Label17"};

  // The line the batch lookup fills.
  ui::FlexGrid* LineGrid() override { return &mshResult; }

 protected:
  void design() override;
  void Form_Load() override;
  void Form_Unload(int& cancel) override;

 private:
  void SetGiftGridWidths();
  void numberLines();
  void balance();
  void mshResult_Click();
  void Text1_Change();
  void Text1_KeyPress(int& keyAscii);
  // Lays the editor over the current cell and gives it the cell's text.
  void placeEditor();
  void setEditorLocked(bool locked);
  void AddGiftLine();
  void DelGiftLine();
  void PrintGiftList();
  void FocusGiftCell(int row, int col);
  void Toolbar1_ButtonClick(ui::ToolButton& button);
  // frmZpListAdd_save.cpp
  // Any failure ends the save where it happens, said in its own words.
  void SaveGiftList();
  void saveGift();
  bool checkGiftLines();
  std::string cell(int row, int col) const { return mshResult.textMatrix(row, col); }
};

}  // namespace documents
