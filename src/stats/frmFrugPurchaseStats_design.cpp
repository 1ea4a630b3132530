// The window as designed.
#include "forms/rangebar.h"
#include "stats/frmFrugPurchaseStats.h"
#include "stats/periodtotals.h"

namespace stats {

// Lays out the standard window, then the shared date range bar (11400 wide, with the query
// caption), then the grid.
void frmFrugPurchaseStats::design() {
  DesignWindow(*this, "商品采购统计汇总");
  forms::DesignRangeBar({Toolbar1, Label1, Label2, dtpStart, dtpEnd, Command1, Picture2}, 11400, "    执行查询");
  DesignGrid(mshResult);
}

}  // namespace stats
