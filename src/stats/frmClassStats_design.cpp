// The purchase statistics window as designed.
#include "stats/frmClassStats.h"

namespace stats {

void frmClassStats::design() {
  designCommon("分类入库统计汇总表", "   执行查询", "商品类别：");
  comFrugClassify.setStyle(ui::cbDropDownCombo);
  comFrugClassify.move(6700, 750, 2200, 330);
}

}  // namespace stats
