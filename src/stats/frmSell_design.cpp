// The window as designed.
#include "forms/rangebar.h"
#include "stats/frmSell.h"
#include "stats/periodtotals.h"

namespace stats {

// Command2 runs the per-day summary. Command1 and Picture2 move together so the picture stays
// inside the per-period button.
void frmSell::design() {
  DesignWindow(*this, "商品销售统计汇总 ");
  forms::DesignRangeBar({Toolbar1, Label1, Label2, dtpStart, dtpEnd, Command1, Picture2}, 11400, "    按会计帐期汇总");
  Command1.move(7600, 720, 2000, 400);
  Picture2.move(7680, 760, 300, 300);
  Command2.setCaption("按日汇总");
  Command2.move(5500, 720, 1500, 400);
  DesignGrid(mshResult);
}

}  // namespace stats
