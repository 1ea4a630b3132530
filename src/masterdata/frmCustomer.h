// The customers window: maintains the customer table Customer on the
// maintenance pattern, with the default price level and invoice choice, the
// gift threshold and terms, numbered grid rows and a quick search of its own.
#pragma once

#include <string>

#include "masterdata/maintenance.h"

namespace masterdata {

class frmCustomer : public MaintenanceForm {
 public:
  explicit frmCustomer(ui::Session& session);

  // Lists the customers: mode 0 all, quietly; mode 1 by key (apostrophes
  // removed): a numeric key by number prefix, any other by pinyin code, then
  // by name. Nothing found in mode 1 shows the window's own not-found text
  // and leaves the grid empty. Returns the number of rows listed.
  int SearchRecords(int mode, std::string key) override;

  ui::Label Label3{this, "Label3"};  // "快速定位"
  ui::TextBox txtLocation{this, "txtLocation"};
  ui::CommandButton Command1{this, "Command1"};
  ui::CommandButton Command6{this, "Command6"};
  ui::FlexGrid mshResult{this, "mshResult"};
  ui::Frame Frame1{this, "Frame1"};
  ui::TextBox txtProviderName{this, "txtProviderName"};
  ui::TextBox txtProviderNumber{this, "txtProviderNumber"};
  ui::TextBox txtPyJm{this, "txtPyJm"};
  ui::TextBox txtLiaiAddr{this, "txtLiaiAddr"};
  ui::TextBox txtLiaiMan{this, "txtLiaiMan"};
  ui::TextBox txtLiaiTele{this, "txtLiaiTele"};
  ui::ComboBox comPrice{this, "comPrice"};
  ui::ComboBox comMakeBill{this, "comMakeBill"};
  ui::TextBox txtFjSm{this, "txtFjSm"};
  ui::TextBox txtTjJe{this, "txtTjJe"};
  ui::TextBox txtNr{this, "txtNr"};
  ui::CommandButton comAdd{this, "comAdd"};
  ui::CommandButton comModify{this, "comModify"};
  ui::CommandButton comDelete{this, "comDelete"};
  ui::CommandButton comSave{this, "comSave"};
  ui::CommandButton comPrint{this, "comPrint"};
  ui::CommandButton comExit{this, "comExit"};
  // Icons over the buttons: 执行, 帮助, then 新增 to 退出.
  ui::PictureBox Picture2{this, "Picture2"};
  ui::PictureBox Picture3{this, "Picture3"};
  ui::PictureBox Picture9{this, "Picture9"};
  ui::PictureBox Picture4{this, "Picture4"};
  ui::PictureBox Picture8{this, "Picture8"};
  ui::PictureBox Picture6{this, "Picture6"};
  ui::PictureBox Picture7{this, "Picture7"};
  ui::PictureBox Picture5{this, "Picture5"};
  ui::ControlArray<ui::Label> Label1{this, "Label1"};
  ui::ControlArray<ui::Label> Label2{this, "Label2"};  // the red marks

 protected:
  void design() override;
  void Form_Load() override;
  bool validate() override;
  std::string deleteQuestion() const override;
  std::string storedValue(const Field& f) const override;
  void fieldChanged(ui::Control& field) override;
  void gridFilled(int records) override;
  bool referenced() override;
  bool keyTaken(bool adding) override;
  void deleteRecord() override;

 private:
  // Numbers rows 1 to n in column 0 under "序号" and paints every heading cell.
  void NumberCustomerRows();
  // Shows a refusal, then takes the focus to the failing field.
  bool refuseAt(std::string_view text, ui::Control& field);
};

}  // namespace masterdata
