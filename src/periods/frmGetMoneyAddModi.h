// The opening balance entry: one opening receivable of a customer (SK,
// ListMode 20) or payable to a supplier (FK, 21) of the current period,
// under one salesman or buyer, added or modified as frmGetMoneySet's Flag
// says.
#pragma once

#include <string>

#include "app/context.h"
#include "app/listmode.h"
#include "lookup/caller.h"
#include "ui/ui.h"

namespace periods {

class frmGetMoneyAddModi : public app::AppForm, public app::LookupCaller {
 public:
  explicit frmGetMoneyAddModi(ui::Session& s);

  // The kind and list-number prefix: "SK" or "FK".
  std::string ListPre;

  // Partner search in the mode's table: mode 0 lists all (2 when there is
  // any), mode 1 by the key; 0 none, 1 one partner filled in, 2 several.
  // Apostrophes leave ScanKey.
  int GetCustomer(int mode, std::string& ScanKey);
  // The amount: not empty, numeric (blanks count as 0), above 0.
  bool VerifyPrice(const std::string& CompareStr);
  // The partner lookup's choice into the three partner boxes.
  void PartnerChosen(const std::string& number, const std::string& pyjm, const std::string& name) override;

  ui::Frame Frame1{this, "Frame1"};
  ui::Label Label2{this, "Label2"};
  ui::TextBox txtCustomerNumber{this, "txtCustomerNumber"};
  ui::Label Label3{this, "Label3"};
  ui::TextBox txtPyJm{this, "txtPyJm"};
  ui::Label Label6{this, "Label6"};
  ui::TextBox txtCustomerName{this, "txtCustomerName"};
  ui::Label Label7{this, "Label7"};
  ui::TextBox txtTotalPrice{this, "txtTotalPrice"};
  ui::Label Label8{this, "Label8"};
  ui::ComboBox comMan{this, "comMan"};
  ui::Label Label9{this, "Label9"};
  ui::TextBox txtNote{this, "txtNote"};
  ui::CommandButton comSave{this, "comSave"};
  ui::PictureBox Picture4{this, "Picture4"};
  ui::CommandButton comExit{this, "comExit"};
  ui::PictureBox Picture3{this, "Picture3"};

 protected:
  void design() override;
  void Form_Load() override;
  void Form_Activate() override;

 private:
  bool adding() const { return flag_ == 1; }
  bool payables() const { return mode_ == app::listmode::kOpeningPayable; }
  // What a failed search names: the suppliers or the customers.
  const char* partners() const { return payables() ? "供应商信息" : "客户信息"; }
  void searchPartner();
  void SaveOpeningBalance();
  bool refuse(const std::string& text);

  int mode_ = app::listmode::kOpeningReceivable;
  int flag_ = 1;
  int rowId_ = 0;
};

}  // namespace periods
