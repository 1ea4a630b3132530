// The receipt line list as designed: range and both keys above the grid,
// the totals below it.
#include "finance/frmSjList.h"
#include "forms/look.h"


namespace finance {

// Positions and sizes are in twips: the window is 12000 wide, and the toolbar and grid span it.
void frmSjList::design() {
  setCaption("开收据明细");
  setBorderStyle(ui::bsFixedSingle);
  setControlBox(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 12000, 7800);

  Toolbar1.move(0, 0, 12000, 600);
  Toolbar1.add("Print", "打印", ui::tbrDefault, "");
  Toolbar1.add("Exit", "退出", ui::tbrDefault, "");

  forms::PlaceLabel(Label1, "起始：", 120, 810, 600, nullptr);
  dtpStart.move(720, 750, 1500, 330);
  forms::PlaceLabel(Label2, "结束：", 2340, 810, 600, nullptr);
  dtpEnd.move(2940, 750, 1500, 330);
  forms::PlaceLabel(Label3, "赠品检索：", 120, 1290, 1000, nullptr);
  txtFrugScan.move(1120, 1230, 2000, 330);
  // The leading blanks leave room for the search icon Picture2, laid 80 in and 40 down on the
  // button.
  Command1.setCaption("    赠品查询");
  Command1.move(3240, 1200, 1560, 400);
  Picture2.setPicture("icon:search");
  Picture2.setBorderStyle(0);
  Picture2.move(3320, 1240, 300, 300);
  Picture2.setTabStop(false);
  forms::PlaceLabel(Label6, "客户检索：", 5160, 1290, 1000, nullptr);
  Text1.move(6160, 1230, 2000, 330);
  Command2.setCaption("    客户查询");
  Command2.move(8280, 1200, 1560, 400);
  Picture1.setPicture("icon:search");
  Picture1.setBorderStyle(0);
  Picture1.move(8360, 1240, 300, 300);
  Picture1.setTabStop(false);

  // The grid runs from 1740 down to 6780, and the total labels sit below it at 6960.
  mshResult.move(120, 1740, 11760, 5040);
  // One heading row and fixed column 0; a click selects the whole row.
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);
  mshResult.setSelectionMode(ui::flexSelectionByRow);

  // Both total labels are 3000 wide, side by side on one line.
  forms::PlaceLabel(Label5, "商品数量：", 240, 6960, 3000, nullptr);
  forms::PlaceLabel(Label4, "商品金额：", 4200, 6960, 3000, nullptr);
}

}  // namespace finance
