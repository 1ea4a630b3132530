// The price list as designed: search box and its two buttons above the grid.
#include "forms/look.h"
#include "stock/frmFrugPriceQuery.h"

namespace stock {

// The window has a fixed size with no minimise or maximise button, opens centred on the screen and
// stays off the taskbar; every control is placed in absolute coordinates inside this 11700-wide
// frame.
void frmFrugPriceQuery::design() {
  setCaption("商品价格查询");
  setBorderStyle(ui::bsFixedSingle);
  setMinButton(false);
  setMaxButton(false);
  setShowInTaskbar(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 11700, 7800);

  forms::AddPrintExitButtons(Toolbar1, 11700);
  Label1.setCaption("商品检索");
  Label1.setTransparent(true);
  Label1.move(120, 810, 1000, 255);
  txtLocation.move(1120, 750, 2400, 330);
  Command1.setCaption("  执行");
  Command1.move(3720, 720, 1100, 400);
  forms::PlaceIcon(Picture2, Command1);
  Command6.setCaption("   帮助");
  Command6.move(4920, 720, 1100, 400);
  forms::PlaceIcon(Picture1, Command6);

  // One fixed heading row and one fixed left column stay in place while the rest of the grid
  // scrolls.
  mshResult.move(120, 1260, 11400, 6000);
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);
}

}  // namespace stock
