// The acceptance and re-check registers over the ledger: CheckKind 0 is the
// working register of purchase-receipt lines with the acceptance entry,
// 1 their acceptance record, 2 to 4 the lines of purchase returns, sales
// and sales returns.
#pragma once

#include <string>

#include "app/context.h"
#include "ui/ui.h"

namespace quality {

class frmFrugStockUpCheck : public app::AppForm {
 public:
  explicit frmFrugStockUpCheck(ui::Session& s);

  // The ledger row chosen for acceptance; the entry window reads it.
  std::int32_t Id = 0;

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
  void Form_Activate() override;

 private:
  void runQuery();
  // Mode 0: every row of the register in the range; 1: rows matching key.
  void RunCheckQuery(int mode, std::string key);
  // Shows the register's rows in the range, those whose `extra` column is
  // like `pattern` when one is named, newest first, straight into the grid;
  // false (the grid untouched) when there are none.
  bool showRows(const std::string& extra, const std::string& pattern);
  void SetCheckHeaders();
  void OpenCheckWindow();
  // Paints the heading row green with its last `red` cells red.
  void paintHeadings(int red);

  int kind_ = 0;
  std::string notFoundText_, notFoundTitle_;
};

}  // namespace quality
