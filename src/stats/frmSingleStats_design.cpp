// The purchase statistics window as designed.
#include "stats/frmSingleStats.h"

namespace stats {

void frmSingleStats::design() {
  designCommon("单品入库汇总表", "    执行查询", "商品检索：");
  txtFrugScan.move(6700, 750, 2200, 330);
}

}  // namespace stats
