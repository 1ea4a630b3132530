// The report as designed: period and search line above the grid.
#include "forms/look.h"
#include "stock/frmInOutStockList.h"

namespace stock {

// The window is fixed in size and centred; the period box, search box and button share one line
// above the grid.
void frmInOutStockList::design() {
  setCaption("商品进销存报表");
  setBorderStyle(ui::bsFixedSingle);
  setMinButton(false);
  setMaxButton(false);
  setShowInTaskbar(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 11700, 7800);

  forms::AddPrintExitButtons(Toolbar1, 11700);
  Label1.setCaption("会计期间：");
  Label1.setTransparent(true);
  Label1.move(120, 810, 1000, 255);
  // In drop-down list style only the listed periods can be chosen, and nothing can be typed.
  Combo1.setStyle(ui::cbDropDownList);
  Combo1.move(1120, 750, 1800, 330);
  Label3.setCaption("商品检索：");
  Label3.setTransparent(true);
  Label3.move(3120, 810, 1000, 255);
  txtFrugScan.move(4120, 750, 2400, 330);
  Command1.setCaption("    执行查询");
  Command1.move(6720, 720, 1440, 400);
  forms::PlaceIcon(Picture2, Command1);

  // The grid has one fixed heading row and one fixed number column.
  mshResult.move(120, 1260, 11400, 6000);
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);
}

}  // namespace stock
