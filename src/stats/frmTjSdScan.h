// The customer list with each one's latest statistics period and note.
#pragma once

#include <string>

#include "app/context.h"
#include "ui/ui.h"

namespace stats {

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
