// The customers' statistics periods: one customer's recorded periods, where
// a range just summed is recorded as a new period.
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

}  // namespace stats
