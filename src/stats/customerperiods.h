// The customers' statistics periods: one customer's recorded periods, where
// a range just summed is recorded as a new period (frmCustomerTj), and the
// customer list with each one's latest period and note (frmTjSdScan).
#pragma once

#include <string>

#include "app/context.h"
#include "ui/ui.h"

namespace stats {

class frmCustomerTj : public app::AppForm {
 public:
  explicit frmCustomerTj(ui::Session& s);

  ui::Label Label5{this, "Label5"};
  ui::FlexGrid mshResult{this, "mshResult"};
  ui::Frame Frame1{this, "Frame1"};
  ui::Label Label1{this, "Label1"};
  ui::Label Label2{this, "Label2"};
  ui::Label Label3{this, "Label3"};
  ui::Label Label4{this, "Label4"};
  ui::TextBox txtCustomerName{this, "txtCustomerName"};
  ui::TextBox txtTjJd{this, "txtTjJd"};
  ui::TextBox txtTjCash{this, "txtTjCash"};
  ui::TextBox txtFjSm{this, "txtFjSm"};
  ui::CommandButton Command5{this, "Command5"};
  ui::CommandButton Command1{this, "Command1"};
  ui::CommandButton Command3{this, "Command3"};
  ui::CommandButton Command4{this, "Command4"};
  ui::CommandButton Command6{this, "Command6"};
  ui::CommandButton Command2{this, "Command2"};
  ui::CommandButton Command7{this, "Command7"};
  ui::CommandButton Command8{this, "Command8"};

  // 0 new, 1 view, 2 modify, 3 saved.
  int state() const { return state_; }

 protected:
  void design() override;
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void SetPeriodColumns();
  void LoadPeriods();
  void ShowPeriodHeader();
  void SetPeriodState(int state);
  void save();
  void remove();
  void gridClicked();
  void print();
  // The message of the first recorded period that [start, end] overlaps, or
  // null; `except` is a row left out of the test (0: none).
  const char* overlap(const std::string& period, long long except);
  bool fromPeriodList() const;

  std::string customer_, customerNumber_;
  long long chosenId_ = 0;
  int state_ = 0;
};

class frmTjSdScan : public app::AppForm {
 public:
  explicit frmTjSdScan(ui::Session& s);

  // The customer of the last clicked row, read by frmCustomerTj.
  std::string pCustomer;

  ui::Label Label1{this, "Label1"};
  ui::TextBox txtLocation{this, "txtLocation"};
  ui::CommandButton Command1{this, "Command1"};
  ui::PictureBox Picture1{this, "Picture1"};
  ui::CommandButton Command6{this, "Command6"};
  ui::PictureBox Picture6{this, "Picture6"};
  ui::FlexGrid mshResult{this, "mshResult"};
  ui::Frame Frame1{this, "Frame1"};
  ui::CommandButton comPrint{this, "comPrint"};
  ui::PictureBox Picture2{this, "Picture2"};
  ui::CommandButton comExit{this, "comExit"};
  ui::PictureBox Picture3{this, "Picture3"};

  // Lists the customers found by the key (empty: all) with their latest periods.
  void ScanPeriodCustomers(const std::string& key, bool all);

 protected:
  void design() override;
  void Form_Load() override;
  void Form_Activate() override;

 private:
  void FillPeriodCustomers(const data::Rows& rows);
  void search();
  void gridClicked();
};

}  // namespace stats
