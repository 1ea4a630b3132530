// The stock-document window: purchase receipts, purchase returns, sales and
// sales returns, new or reopened for modification. One class, registered
// three times: frmStoreUpListIn (kind 0), frmStoreUpListOut (kind 4) and
// frmStoreUpListAdd (kind from ListMode). The kind's row of the kind table
// drives captions, choices and checks; the class is split into files by
// concern (design, load, grid, checks, searches, prices, save, toolbar, gift).
#pragma once

#include <optional>
#include <string>

#include "app/context.h"
#include "app/mainmenu.h"
#include "data/db.h"
#include "documents/kinds.h"
#include "ledger/lineprice.h"
#include "lookup/caller.h"
#include "ui/ui.h"

namespace documents {

class frmStoreUpList : public app::AppForm, public app::LookupCaller, public app::HasModifyFlag {
 public:
  // Which registered window this is: the kind it takes and the lookup
  // windows and print source that belong to it.
  enum class Instance { In, Out, Add };
  frmStoreUpList(ui::Session& s, std::string name, Instance instance);

  Instance instance() const { return instance_; }
  // The kind of the document shown (FormListMode).
  int kind() const { return FormListMode; }

  // Re-prices every line from the price level and invoice choice (sales kinds).
  void ProcBalance();
  // Searches by mode (0 all, 1 by key; any other finds nothing); apostrophes
  // are removed from ScanKey first. 0 nothing, 1 one row filled in, 2 several
  // (the caller opens the lookup window). GetFrugStore never returns 1.
  int GetCustomer(int mode, std::string& ScanKey);
  int GetProvider(int mode, std::string& ScanKey);
  int GetFrug(int mode, std::string& ScanKey);
  int GetFrugStore(int mode, std::string& ScanKey);
  // Price reference of the goods number (apostrophes removed in place).
  void mshRefresh(std::string& xKey);
  void mshRefresh(const std::string& xKey) override;
  // Fills the current line from one stock row (a row of GetFrugStore).
  void ProcResultStore(const data::Row& rst);
  // Line checks: true when the value passes. VerifyIndate normalises the date
  // in place and writes it into the line grid at (xRow, xCol) and shows no
  // message; the others show their own.
  bool VerifyIndate(std::string& Indate, int xRow, int xCol);
  bool VerifyQuantity(const std::string& FrugName, std::string& CompareStr);
  bool VerifyStoreNumber(const std::string& FrugName, const std::string& Quantity1, const std::string& Quantity2);
  bool VerifyPrice(const std::string& CompareStr);
  // The customer's sales totals of this year and month, then the gift test.
  void TjCash(const std::string& prName) override;
  // The partner lookup's choice: number and name, then a sales partner's
  // price level and invoice choice.
  void PartnerChosen(const std::string& number, const std::string& pyjm, const std::string& name) override;
  void PartnerTermsChosen(const std::string& priceLevel, const std::string& makeBill) override;
  // What the goods and batch lookups fill and price.
  ui::FlexGrid* LineGrid() override { return &mshResult; }
  std::string LinePriceLevel() const override { return comPrice.text(); }
  std::string LineInvoice() const override { return comMakeBill.text(); }

  // The document total from the line amounts (and the cash settled amount).
  void SumPayMoney();
  // Puts a writable editor on the line's cell (after a failed save check).
  void FocusCell(int line, int col);
  // Appends an empty line and makes its goods cell current.
  void AddLine();
  // Deletes the current line (never line 1).
  void DelLine();
  // Prints the document by its kind and the sales print setting.
  void PrintList();

  ui::Toolbar Toolbar1{this, "Toolbar1"};
  ui::Shape Shape1{this, "Shape1"};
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
  ui::Label labCgy{this, "labCgy"};
  ui::ComboBox comStockUpMan{this, "comStockUpMan"};
  ui::Label Label9{this, "Label9"};
  ui::TextBox txtDfDh{this, "txtDfDh"};
  ui::Label labPrice{this, "labPrice"};
  ui::ComboBox comPrice{this, "comPrice"};
  ui::Label Label7{this, "Label7"};
  ui::ComboBox comMakeBill{this, "comMakeBill"};
  ui::Label Label1{this, "Label1"};
  ui::ComboBox comBalance{this, "comBalance"};
  ui::Label Label5{this, "Label5"};
  ui::TextBox txtTotalPayMoney{this, "txtTotalPayMoney"};
  ui::Label Label6{this, "Label6"};
  ui::TextBox txtBalanceMoney{this, "txtBalanceMoney"};
  ui::FlexGrid mshResult{this, "mshResult"};
  ui::TextBox Text1{this, "Text1"};
  ui::ComboBox Combo1{this, "Combo1"};
  ui::Label Label4{this, "Label4"};
  ui::Label Label10{this, "Label10"};
  ui::FlexGrid mshResult1{this, "mshResult1"};
  ui::CommandButton Command1{this, "Command1"};
  ui::CommandButton Command2{this, "Command2"};
  ui::Label Label8{this, "Label8"};
  ui::PictureBox Picture2{this, "Picture2"};
  ui::PictureBox Picture3{this, "Picture3"};
  ui::Timer Timer1{this, "Timer1"};
  ui::PictureBox Picture1{this, "Picture1"};

 protected:
  void design() override;
  void Form_Load() override;
  void Form_Activate() override;
  void Form_Unload(int& cancel) override;

 private:
  // frmStoreUpList_load.cpp
  void wireHeader();
  void SetGridWidths();
  void paintLineHeadings();
  void numberLines();
  void FillBalanceIn() { fillBalance(ctx().BuySettleFlags); }
  void FillBalanceOut() { fillBalance(ctx().SellSettleFlags); }
  void FillMakeBillIn() { fillMakeBill(ctx().BuyMakeBillFlags); }
  void FillMakeBillOut() { fillMakeBill(ctx().SellMakeBillFlags); }
  void fillBalance(const std::string& flags);
  void fillMakeBill(const std::string& flags);
  void comBalance_Click();
  void LoadList();

  // frmStoreUpList_grid.cpp
  void wireGrid();
  void mshResult_Click();
  void Text1_Change();
  void Text1_KeyDown(int& keyCode);
  void Text1_KeyPress(int& keyAscii);
  void Combo1_KeyPress(int& keyAscii);
  // Sets the text editor's read-only look.
  void setEditorReadOnly(bool readOnly);
  // Places an editor over the current cell: by the cell's own position or
  // by the column's and row's (drawn at `drawRow`), and gives it the text.
  void placeText(bool byCell, int drawRow = -1);
  void placeCombo(bool byCell, int drawRow = -1);
  // Moves the editor to col of the current line (the Enter walk and arrows).
  void moveTo(int row, int col);
  // The arrival on a column: read-only state, then the drop-down or the editor shown.
  void arrive(int col);
  bool readOnlyColumn(int col) const;
  // Amount of the line from quantity and price texts.
  void computeAmount(int row, const std::string& quantity, const std::string& price);
  // Enter on the goods cell: header tests, the search, the lookup window;
  // false when a header test refused (the editor stays).
  bool searchGoods();
  std::string cell(int row, int col) const { return mshResult.textMatrix(row, col); }

  // frmStoreUpList_searches.cpp
  void txtProvider_KeyPress(int& keyAscii);
  void ProcResultFrug(const data::Row& rst);
  std::string partnerWindow() const;
  std::string goodsWindow() const;
  std::string stockWindow() const;

  // frmStoreUpList_prices.cpp
  void InitRefGrid();
  void setScope(int scope);
  // Level price of a stock row as filled into a sale (step of the filling).
  std::optional<std::string> filledLinePrice(const std::string& number);
  ledger::PriceSettings priceSettings() const;

  // frmStoreUpList_toolbar.cpp
  void Toolbar1_ButtonClick(ui::ToolButton& button);
  void count();

  // frmStoreUpList_gift.cpp
  void CheckGiftDue();
  void Timer1_Timer();
  struct Tally {
    std::string uncounted, carried, limit, terms;
  };
  Tally readTally();
  // The tally values the gift document reads (all but the terms).
  void publishTally(const Tally& t);

  // frmStoreUpList_save.cpp
  // Any failure ends the save where it happens, said in its own words.
  void SaveList();
  void saveDocument();
  bool checkHeader();
  bool checkLines();
  void afterSave(const std::string& number);

  const Instance instance_;
  int FormListMode = 0;
  const KindInfo* kind_ = nullptr;
  int RefScope = 1;
  std::string FormListPre;
  std::string PartnerWord;
  std::string LogTitle;
  std::string FormLogAction;
  // True while code moves the editor: its text is the cell's, not typing.
  bool placing_ = false;
};

}  // namespace documents
