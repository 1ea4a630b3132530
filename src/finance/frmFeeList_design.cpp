// The write-off detail list as designed: range and key above the grid.
#include "finance/frmFeeList.h"
#include "forms/rangebar.h"

namespace finance {

void frmFeeList::design() {
  setCaption("收款明细表");
  setBorderStyle(ui::bsFixedSingle);
  setMaxButton(false);
  setMinButton(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 11700, 7200);

  Toolbar1.move(0, 0, 11700, 600);
  Toolbar1.add("Modify", "修改", ui::tbrDefault, "");
  Toolbar1.add("Remove", "作废", ui::tbrDefault, "");
  Toolbar1.add("Print", "打印", ui::tbrDefault, "");
  Toolbar1.add("Exit", "退出", ui::tbrDefault, "");

  Label1.setCaption("起始日期：");
  Label1.move(120, 810, 1000, 255);
  dtpStart.move(1120, 750, 1500, 330);
  Label2.setCaption("结束日期：");
  Label2.move(2760, 810, 1000, 255);
  dtpEnd.move(3760, 750, 1500, 330);
  Label3.setCaption("客户检索：");
  Label3.move(5400, 810, 1200, 255);
  txtFrugScan.move(6600, 750, 1900, 330);
  forms::PlaceQueryButton(Command1, Picture2, "    执行查询", 8880, 720);

  mshResult.move(120, 1260, 11460, 5520);
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);
  mshResult.setSelectionMode(ui::flexSelectionByRow);
  // The row acted on is the one clicked: no other row shows as chosen.
  mshResult.setHighlightClickedRowOnly(true);
}

}  // namespace finance
