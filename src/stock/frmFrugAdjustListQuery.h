// The price-adjustment documents of a date range, optionally of the goods
// matching a key, newest first.
#pragma once

#include <string>

#include "app/context.h"
#include "data/db.h"
#include "ui/ui.h"

namespace stock {

class frmFrugAdjustListQuery : public app::AppForm {
 public:
  explicit frmFrugAdjustListQuery(ui::Session& s);

  ui::Toolbar Toolbar1{this, "Toolbar1"};
  ui::Label Label1{this, "Label1"};
  ui::DatePicker dtpStart{this, "dtpStart"};
  ui::Label Label2{this, "Label2"};
  ui::DatePicker dtpEnd{this, "dtpEnd"};
  ui::Label Label3{this, "Label3"};
  ui::TextBox txtFrugScan{this, "txtFrugScan"};
  ui::CommandButton Command1{this, "Command1"};
  ui::PictureBox Picture2{this, "Picture2"};
  ui::FlexGrid mshResult{this, "mshResult"};

 protected:
  void design() override;
  void Form_Load() override;

 private:
  // Widths and headings of the twelve columns, heading row painted.
  void SetAdjustGrid();
  // Mode 0 lists the range, mode 1 the goods matching the key.
  void QueryAdjustList(int mode, std::string key);
  void FillAdjustGrid(const data::Rows& rows);
  void runQuery();
};

}  // namespace stock
