// The purchase statistics window as designed.
#include "stats/frmProviderStats.h"

namespace stats {

void frmProviderStats::design() {
  designCommon("供应商入库统计汇总", "    执行查询", "供应商检索：");
  txtFrugScan.move(6700, 750, 2200, 330);
}

}  // namespace stats
