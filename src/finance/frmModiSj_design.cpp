// The receipt revision list as designed.
#include "finance/frmModiSj.h"
#include "forms/look.h"
#include "forms/rangebar.h"


namespace finance {

// The window has a fixed single border, no maximise or minimise buttons, and opens centred. One
// fixed row and one fixed column hold the headings and the row numbers, and a click selects a
// whole row.
void frmModiSj::design() {
  setCaption("修改收据");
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

  forms::PlaceLabel(Label1, "起始日期：", 120, 810, 1000, nullptr);
  dtpStart.move(1120, 750, 1500, 330);
  forms::PlaceLabel(Label2, "结束日期：", 2760, 810, 1000, nullptr);
  dtpEnd.move(3760, 750, 1500, 330);
  forms::PlaceLabel(Label3, "客户单位检索：", 5400, 810, 1400, nullptr);
  txtName.move(6800, 750, 1900, 330);
  forms::PlaceQueryButton(Command1, Picture2, "   执行查询", 8880, 720);

  mshResult.move(120, 1260, 11460, 5520);
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);
  mshResult.setSelectionMode(ui::flexSelectionByRow);
  // The row acted on is the one clicked: no other row shows as chosen.
  mshResult.setHighlightClickedRowOnly(true);
}

}  // namespace finance
