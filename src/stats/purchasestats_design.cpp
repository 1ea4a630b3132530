// The three purchase statistics windows as designed.
#include "forms/rangebar.h"
#include "stats/purchasestats.h"

namespace stats {

void PurchaseStatsForm::designCommon(const char* caption, const char* buttonCaption, const char* scanCaption) {
  setCaption(caption);
  setBorderStyle(ui::bsFixedSingle);
  setMaxButton(false);
  setShowInTaskbar(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 11400, 7600);
  forms::DesignRangeBar({Toolbar1, Label1, Label2, dtpStart, dtpEnd, Command1, Picture2}, 11400, buttonCaption);
  Label3.setCaption(scanCaption);
  Label3.setTransparent(true);
  Label3.move(5500, 810, 1200, 255);
  mshResult.move(120, 1260, 11100, 5900);
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);
}

void frmProviderStats::design() {
  designCommon("供应商入库统计汇总", "    执行查询", "供应商检索：");
  txtFrugScan.move(6700, 750, 2200, 330);
}

void frmSingleStats::design() {
  designCommon("单品入库汇总表", "    执行查询", "商品检索：");
  txtFrugScan.move(6700, 750, 2200, 330);
}

void frmClassStats::design() {
  designCommon("分类入库统计汇总表", "   执行查询", "商品类别：");
  comFrugClassify.setStyle(ui::cbDropDownCombo);
  comFrugClassify.move(6700, 750, 2200, 330);
}

}  // namespace stats
