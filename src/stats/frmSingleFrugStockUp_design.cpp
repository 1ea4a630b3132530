// The detail list as designed: dates and the search above the grid, the tax
// totals under it (hidden until a list with amounts fills them).
#include "forms/rangebar.h"
#include "stats/frmSingleFrugStockUp.h"

namespace stats {

void frmSingleFrugStockUp::design() {
  setCaption("单品入库明细表");
  setBorderStyle(ui::bsFixedSingle);
  setMaxButton(false);
  setShowInTaskbar(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 11900, 8000);

  forms::DesignRangeBar({Toolbar1, Label1, Label2, dtpStart, dtpEnd, Command1, Picture2}, 11900, "    执行查询");
  Label3.setCaption("商品检索:");
  Label3.setTransparent(true);
  Label3.move(5500, 810, 1100, 255);
  txtFrugScan.move(6600, 750, 2000, 330);
  comFrugScan.setStyle(ui::cbDropDownCombo);
  comFrugScan.move(6600, 750, 2000, 330);
  comFrugScan.setVisible(false);

  mshResult.move(120, 1260, 11600, 5900);
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);

  Label5.setCaption("含税总金额：");
  Label5.setTransparent(true);
  Label5.move(6000, 7300, 2800, 255);
  Label5.setVisible(false);
  Label4.setCaption("不含税总金额：");
  Label4.setTransparent(true);
  Label4.move(9000, 7300, 2800, 255);
  Label4.setVisible(false);
}

}  // namespace stats
