// The window as designed.
#include "stats/frmFrugPurchaseStats.h"
#include "stats/periodtotals.h"
#include "stats/statsgrid.h"

namespace stats {

void frmFrugPurchaseStats::design() {
  DesignWindow(*this, "商品采购统计汇总");
  DesignRangeBar({Toolbar1, Label1, Label2, dtpStart, dtpEnd, Command1, Picture2}, 11400, "    执行查询");
  DesignGrid(mshResult);
}

}  // namespace stats
