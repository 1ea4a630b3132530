// The sales statistics window as designed: every search control present,
// the set-up shows the ones of the kind.
#include "forms/rangebar.h"
#include "stats/frmSellStats.h"

namespace stats {

// Fixed-size window. comFrugScan and txtCustomerScan share one rectangle, and Form_Load shows at
// most one of them. comYearMonth sits hidden where the start date is and replaces it for month and
// year reports.
void frmSellStats::design() {
  setCaption("销售统计");
  setBorderStyle(ui::bsFixedSingle);
  setMaxButton(false);
  setShowInTaskbar(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 11900, 8000);

  forms::DesignRangeBar({Toolbar1, Label1, Label2, dtpStart, dtpEnd, Command1, Picture2}, 11900, "    执行查询");
  comYearMonth.setStyle(ui::cbDropDownList);
  comYearMonth.move(1120, 750, 1500, 330);
  comYearMonth.setVisible(false);
  Label3.setCaption("业务员：");
  Label3.setTransparent(true);
  Label3.move(5500, 810, 1100, 255);
  comFrugScan.setStyle(ui::cbDropDownCombo);
  comFrugScan.move(6600, 750, 2200, 330);
  txtCustomerScan.move(6600, 750, 2200, 330);
  txtCustomerScan.setVisible(false);

  mshResult.move(120, 1260, 11600, 5900);
  // The heading row and the numbering column stay fixed while the grid scrolls.
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);

  Label5.setCaption("含税总金额：");
  Label5.setTransparent(true);
  Label5.move(6000, 7300, 2800, 255);
  Label4.setCaption("不含税总金额：");
  Label4.setTransparent(true);
  Label4.move(9000, 7300, 2800, 255);
  Label6.setCaption("说明：选中商品双击显示该药品客户销售排行");
  Label6.setTransparent(true);
  Label6.setForeColor(ui::rgb(255, 0, 0));
  Label6.move(120, 7300, 4500, 255);
  // Shown only for kind 4, whose double-click opens the goods list.
  Label6.setVisible(false);
}

}  // namespace stats
