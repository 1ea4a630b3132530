// The stock detail as designed: search line above the grid.
#include "forms/look.h"
#include "stock/frmFrugStoreList.h"

namespace stock {

// The window is fixed in size, centred, has no minimise or maximise button and stays off the
// taskbar.
void frmFrugStoreList::design() {
  setCaption("商品库存明细表");
  setBorderStyle(ui::bsFixedSingle);
  setMinButton(false);
  setMaxButton(false);
  setShowInTaskbar(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 11700, 7800);

  forms::AddPrintExitButtons(Toolbar1, 11700);
  Label3.setCaption("商品检索：");
  Label3.setTransparent(true);
  Label3.move(120, 810, 1000, 255);
  txtFrugScan.move(1120, 750, 2400, 330);
  Command1.setCaption("  执行查询");
  Command1.move(3720, 720, 1440, 400);
  forms::PlaceIcon(Picture1, Command1);

  // The grid has one fixed heading row and one fixed number column; the rest scrolls beneath them.
  mshResult.move(120, 1260, 11400, 6000);
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);
}

}  // namespace stock
