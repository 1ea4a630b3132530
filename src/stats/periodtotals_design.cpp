// The two per-period totals windows as designed.
#include "forms/rangebar.h"
#include "stats/periodtotals.h"

namespace stats {

namespace {

void DesignWindow(ui::Form& f, const char* caption) {
  f.setCaption(caption);
  f.setBorderStyle(ui::bsFixedSingle);
  f.setMaxButton(false);
  f.setShowInTaskbar(false);
  f.setStartUpPosition(ui::spCenterScreen);
  f.move(0, 0, 11400, 7600);
}

void DesignGrid(ui::FlexGrid& grid) {
  grid.move(120, 1260, 11100, 5900);
  grid.setFixedRows(1);
  grid.setFixedCols(1);
}

}  // namespace

// Sales totals lay out two query buttons side by side, so the range bar's button is then moved.
void frmSell::design() {
  DesignWindow(*this, "商品销售统计汇总 ");
  forms::DesignRangeBar({Toolbar1, Label1, Label2, dtpStart, dtpEnd, Command1, Picture2}, 11400, "    按会计帐期汇总");
  // DesignRangeBar placed the button at 11400 − 1800 = 9600; it moves left to 7600 and widens to
  // 2000. The icon keeps an 80-twip inset, at 7680.
  Command1.move(7600, 720, 2000, 400);
  Picture2.move(7680, 760, 300, 300);
  Command2.setCaption("按日汇总");
  Command2.move(5500, 720, 1500, 400);
  DesignGrid(mshResult);
}

// The purchase totals window keeps the range bar exactly as DesignRangeBar lays it out.
void frmFrugPurchaseStats::design() {
  DesignWindow(*this, "商品采购统计汇总");
  forms::DesignRangeBar({Toolbar1, Label1, Label2, dtpStart, dtpEnd, Command1, Picture2}, 11400, "    执行查询");
  DesignGrid(mshResult);
}

}  // namespace stats
