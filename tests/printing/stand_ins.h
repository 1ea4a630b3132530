// Stand-ins for the document windows the layouts read: only the controls
// the layouts read, with the names they read them by.
#pragma once

#include <string>
#include <vector>

#include "ui/ui.h"

namespace printtest {

// The loss window and the gift window share the controls read.
class LossWindow : public ui::Form {
 public:
  explicit LossWindow(ui::Session& s) : Form(s, "frmFrugLoss") {}
  ui::Label labListNumber{this, "labListNumber"};
  ui::Label labMakeList{this, "labMakeList"};
  ui::TextBox txtProviderName{this, "txtProviderName"};
  ui::TextBox txtAddDesReason{this, "txtAddDesReason"};
  ui::FlexGrid mshResult{this, "mshResult"};
};

class ReceiptWindow : public ui::Form {
 public:
  explicit ReceiptWindow(ui::Session& s) : Form(s, "frmKsj") {}
  ui::TextBox txtTitle{this, "txtTitle"};
  ui::ComboBox Combo1{this, "Combo1"};
  ui::Label labBh{this, "labBh"};
  ui::Label labZdr{this, "labZdr"};
  ui::TextBox txtHj{this, "txtHj"};
  ui::FlexGrid mshResult{this, "mshResult"};
};

// The stock-document windows (purchase receipt, sale, multi-kind) share
// the controls read.
class StockWindow : public ui::Form {
 public:
  explicit StockWindow(ui::Session& s) : Form(s, "frmStoreUpListIn") {}
  ui::Label labListNumber{this, "labListNumber"};
  ui::Label labMakeList{this, "labMakeList"};
  ui::TextBox txtProviderName{this, "txtProviderName"};
  ui::ComboBox comStockUpMan{this, "comStockUpMan"};
  ui::TextBox txtDfDh{this, "txtDfDh"};
  ui::TextBox txtTotalPayMoney{this, "txtTotalPayMoney"};
  ui::TextBox txtBalanceMoney{this, "txtBalanceMoney"};
  ui::FlexGrid mshResult{this, "mshResult"};
};

// Fills a grid: row 0 the headings, one row per line.
inline void FillGrid(ui::FlexGrid& grid, const std::vector<std::string>& headings,
                     const std::vector<std::vector<std::string>>& lines) {
  grid.setCols(static_cast<int>(headings.size()));
  grid.setRows(static_cast<int>(lines.size()) + 1);
  for (int c = 0; c < grid.cols(); ++c) grid.setTextMatrix(0, c, headings[c]);
  for (std::size_t r = 0; r < lines.size(); ++r)
    for (std::size_t c = 0; c < lines[r].size(); ++c)
      grid.setTextMatrix(static_cast<int>(r + 1), static_cast<int>(c), lines[r][c]);
}

}  // namespace printtest
