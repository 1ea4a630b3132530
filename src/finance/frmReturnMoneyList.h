// The write-off document: a sales receipt (ListMode 22, modified in 33) or a
// purchase payment (23, modified in 34) written as one pay row, against the
// partner's balance and optionally one of the partner's documents.
#pragma once

#include <string>

#include "app/context.h"
#include "app/listmode.h"
#include "data/db.h"
#include "finance/balance.h"
#include "lookup/caller.h"
#include "ui/ui.h"

namespace finance {

class frmReturnMoneyList : public app::AppForm, public app::LookupCaller {
 public:
  explicit frmReturnMoneyList(ui::Session& s);

  // The document last double-clicked in the grid (read by the document view).
  std::string pListNumber;

  // 0 none, 1 one partner found and put in place, 2 several (mode 0: every
  // partner of the side, 2 when there is any; mode 1: search by key).
  int GetCustomer(int mode, const std::string& key);
  // Puts the partner of `rst` in place and computes its figures and documents.
  void ProcResult(const data::Row& rst) override;

  ui::Toolbar Toolbar1{this, "Toolbar1"};
  ui::Label Label2{this, "Label2"};
  ui::Label LabRq{this, "LabRq"};
  ui::Label Label4{this, "Label4"};
  ui::Label labMakeList{this, "labMakeList"};
  ui::Label Label6{this, "Label6"};
  ui::Label labListNumber{this, "labListNumber"};
  ui::Label Label3{this, "Label3"};
  ui::TextBox txtCustomerNumber{this, "txtCustomerNumber"};
  ui::Label Label7{this, "Label7"};
  ui::TextBox txtPyJm{this, "txtPyJm"};
  ui::Label Label1{this, "Label1"};
  ui::TextBox txtCustomerName{this, "txtCustomerName"};
  ui::Label Label10{this, "Label10"};
  ui::TextBox txtInitPrice{this, "txtInitPrice"};
  ui::Label Label11{this, "Label11"};
  ui::TextBox txtNowHappenPrice{this, "txtNowHappenPrice"};
  ui::Label Label5{this, "Label5"};
  ui::TextBox txtNowReturnPrice{this, "txtNowReturnPrice"};
  ui::Label Label12{this, "Label12"};
  ui::TextBox txtNowLeftPrice{this, "txtNowLeftPrice"};
  ui::Label Label13{this, "Label13"};
  ui::ComboBox comPayListNumber{this, "comPayListNumber"};
  ui::Label Label9{this, "Label9"};
  ui::TextBox txtGetPrice{this, "txtGetPrice"};
  ui::Label Label8{this, "Label8"};
  ui::ComboBox comMan{this, "comMan"};
  ui::Label Label14{this, "Label14"};
  ui::TextBox txtDigest{this, "txtDigest"};
  ui::Label Label15{this, "Label15"};
  ui::ControlArray<ui::Label> Label16{this, "Label16"};
  ui::TabStrip TabStrip1{this, "TabStrip1"};
  ui::FlexGrid mshResult{this, "mshResult"};

 protected:
  void design() override;
  void Form_Load() override;

 private:
  bool modifying() const { return mode_ == app::listmode::kReceiptDetails || mode_ == app::listmode::kPaymentDetails; }
  bool supplier() const { return side_ == Side::Supplier; }
  void applyMode();
  void loadWriteOff();
  void searchPartner();
  void partnerEdited();
  void setGridHeadings();
  void listDocuments(bool outstandingOnly);
  void documentChosen();
  void gridDblClicked();
  void newAdd();
  void save();
  bool refuse(const std::string& text);
  void setEntryOpen(bool open);
  void toolbarClicked(ui::ToolButton& button);

  int mode_ = app::listmode::kSalesWriteOff;
  Side side_ = Side::Customer;
  int payId_ = 0;
};

}  // namespace finance
