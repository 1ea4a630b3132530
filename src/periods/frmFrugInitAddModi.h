// The opening stock entry: one QC row of the ledger (goods, batch, expiry,
// quantity, purchase price, amount and warehouse) added or modified in the
// current period, as the opening stock list's Flag says.
#pragma once

#include <string>

#include "app/context.h"
#include "data/db.h"
#include "lookup/caller.h"
#include "ui/ui.h"

namespace periods {

class frmFrugInitAddModi : public app::AppForm, public app::LookupCaller {
 public:
  explicit frmFrugInitAddModi(ui::Session& s);

  // The list-number prefix, "QC".
  std::string ListPre;

  // Goods search: mode 0 every goods (2 when there are any), mode 1 by the
  // key rule; 0 none, 1 one goods filled in, 2 several.
  int GetFrug(int mode, std::string& ScanKey);
  // Fills the goods boxes from a goods row; in modify mode also the batch,
  // expiry, quantity, price, amount and warehouse of a ledger row.
  void ProcResult(const data::Row& rst) override;
  // Checks an expiry date, writing the text (a valid date as "YYYY-MM-DD")
  // into the expiry box once it passes the length and range tests.
  bool VerifyIndate(std::string& Indate);
  // Not empty, numeric, not negative (0 and fractions pass).
  bool VerifyQuantity(const std::string& CompareStr);
  // Not empty, numeric (blanks count as 0), not negative.
  bool VerifyPrice(const std::string& CompareStr);

  ui::Frame Frame1{this, "Frame1"};
  ui::ControlArray<ui::Label> Label1{this, "Label1"};
  ui::TextBox txtFrugNumber{this, "txtFrugNumber"};
  ui::TextBox txtFrugName{this, "txtFrugName"};
  ui::TextBox txtBarcode{this, "txtBarcode"};
  ui::TextBox txtPyJm{this, "txtPyJm"};
  ui::TextBox txtFactory{this, "txtFactory"};
  ui::TextBox txtFrugUnit{this, "txtFrugUnit"};
  ui::TextBox txtSpecification{this, "txtSpecification"};
  ui::TextBox txtFrugType{this, "txtFrugType"};
  ui::TextBox txtJx{this, "txtJx"};
  ui::TextBox txtConfirmNumber{this, "txtConfirmNumber"};
  ui::TextBox txtBigClass{this, "txtBigClass"};
  ui::TextBox txtMedicalInsurance{this, "txtMedicalInsurance"};
  ui::TextBox txtPrescription{this, "txtPrescription"};
  ui::TextBox txtBatchNumber{this, "txtBatchNumber"};
  ui::TextBox txtIndate{this, "txtIndate"};
  ui::TextBox txtQuantity{this, "txtQuantity"};
  ui::TextBox txtPrice{this, "txtPrice"};
  ui::TextBox txtTotalPrice{this, "txtTotalPrice"};
  ui::ComboBox Combo1{this, "Combo1"};
  ui::ControlArray<ui::Label> Label2{this, "Label2"};  // red asterisks
  ui::Label Label3{this, "Label3"};
  ui::Label Label4{this, "Label4"};
  ui::CommandButton comSave{this, "comSave"};
  ui::PictureBox Picture4{this, "Picture4"};
  ui::CommandButton comExit{this, "comExit"};
  ui::PictureBox Picture3{this, "Picture3"};

 protected:
  void design() override;
  void Form_Load() override;
  void Form_Activate() override;

 private:
  bool modifying() const;
  void searchGoods();
  void amountChanged();
  void SaveOpeningStock();
  bool refuse(const std::string& text, ui::Control* focus);

  int rowId_ = 0;
};

}  // namespace periods
