// The receipt view as designed.
#include "finance/frmSjQuery.h"
#include "forms/look.h"


namespace finance {

// Positions and sizes are in twips; the grid runs from 600 to 5400, and the buttons sit below it
// at 5640.
void frmSjQuery::design() {
  setCaption("收据清单");
  setBorderStyle(ui::bsFixedSingle);
  setControlBox(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 11400, 6600);

  forms::PlaceLabel(Label1, "日期：", 240, 240, 600, nullptr);
  labDate.move(840, 240, 1400, 255);
  // Form_Load replaces this caption with "客  户：".
  forms::PlaceLabel(Label2, "供应商：", 2400, 240, 800, nullptr);
  labProvider.move(3200, 240, 3600, 255);
  forms::PlaceLabel(Label3, "单据号：", 7000, 240, 800, nullptr);
  labListNumber.move(7800, 240, 2000, 255);

  mshResult.move(120, 600, 11100, 4800);
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);
  mshResult.setSelectionMode(ui::flexSelectionByRow);

  Command1.setCaption("   打 印");
  Command1.move(7800, 5640, 1400, 450);
  // The 300-square icon sits 80 in from the button's left, and (450 − 300) / 2 = 75 down, so it is
  // centred vertically.
  Picture1.setPicture("icon:print");
  Picture1.setBorderStyle(0);
  Picture1.move(7880, 5715, 300, 300);
  Picture1.setTabStop(false);
  // Its click unloads the window, so Esc closes it.
  Command2.setCaption("   取 消");
  Command2.setCancel(true);  // Esc
  Command2.move(9480, 5640, 1400, 450);
  Picture3.setPicture("icon:cancel");
  Picture3.setBorderStyle(0);
  Picture3.move(9560, 5715, 300, 300);
  Picture3.setTabStop(false);
}

}  // namespace finance
