// The sales statistics: one window, sixteen statistics chosen by StatsKind
// (summaries by salesman, customer, category and goods, three rankings, day,
// month and year reports), with totals, tax labels and drill-down.
#pragma once

#include <string>

#include "app/context.h"
#include "ui/ui.h"

namespace stats {

class frmSellStats : public app::AppForm {
 public:
  explicit frmSellStats(ui::Session& s);

  // Set by the drill-down, read by the windows it opens.
  std::string pCustomer, pCash, pTjJd, pFrugNumber, pBeg, pEnd;

  ui::Toolbar Toolbar1{this, "Toolbar1"};
  ui::Label Label1{this, "Label1"};
  ui::Label Label2{this, "Label2"};
  ui::DatePicker dtpStart{this, "dtpStart"};
  ui::DatePicker dtpEnd{this, "dtpEnd"};
  ui::ComboBox comYearMonth{this, "comYearMonth"};
  ui::Label Label3{this, "Label3"};
  ui::ComboBox comFrugScan{this, "comFrugScan"};
  ui::TextBox txtCustomerScan{this, "txtCustomerScan"};
  ui::CommandButton Command1{this, "Command1"};
  ui::PictureBox Picture2{this, "Picture2"};
  ui::FlexGrid mshResult{this, "mshResult"};
  ui::Label Label5{this, "Label5"};
  ui::Label Label4{this, "Label4"};
  ui::Label Label6{this, "Label6"};

  // Mode 0: everything of the period; 1: the kind's search with ScanKey;
  // other modes empty the grid and the scratch table only.
  void mshRefresh(int mode, const std::string& ScanKey);

 protected:
  void design() override;
  void Form_Load() override;

 private:
  void SetStatsColumns();
  void FillStatsGrid(const data::Rows& rows);
  void runQueryButton();
  // mshRefresh under the read's error trap.
  void refresh(int mode, const std::string& key);
  void drillDown();
  void toolbarClicked(ui::ToolButton& button);
  // Stages the selection (plus one search condition) and reads the grouped
  // rows; a salesman's year is read from the documents' totals unstaged.
  data::Rows stagedRows(const std::string& where, const data::Params& params);
  data::Rows goodsRows(const std::string& where, const data::Params& params);
  int kind() const;

  bool settingUp_ = false;  // the load is choosing the first period or year
};

}  // namespace stats
