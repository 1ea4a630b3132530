// The charge detail list as designed: toolbar, range and search key above the grid.
#include "finance/frmChargeListQuery.h"
#include "forms/rangebar.h"

namespace finance {

void frmChargeListQuery::design() {
  setCaption("费用明细表");
  setBorderStyle(ui::bsFixedSingle);
  setMaxButton(false);
  setMinButton(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 10200, 7200);

  Toolbar1.move(0, 0, 10200, 600);
  Toolbar1.add("Modify", "修改", ui::tbrDefault, "");
  Toolbar1.add("Delete", "作废", ui::tbrDefault, "");
  Toolbar1.add("Print", "打印", ui::tbrDefault, "");
  Toolbar1.add("Exit", "退出", ui::tbrDefault, "");

  // The labels start at 120 and step 2640 apart (120, 2760, 5400), each just left of its input at
  // 1120, 3760 or 6400.
  const std::pair<ui::Label*, const char*> labels[] = {
      {&Label1, "起始日期："}, {&Label2, "结束日期："}, {&Label3, "信息检索："}};
  int x = 120;
  for (const auto& [l, caption] : labels) {
    l->setCaption(caption);
    l->setTransparent(true);
    l->move(x, 810, 1000, 255);
    x += 2640;
  }
  dtpStart.move(1120, 750, 1500, 330);
  dtpEnd.move(3760, 750, 1500, 330);
  txtFrugScan.move(6400, 750, 1800, 330);
  forms::PlaceQueryButton(Command1, Picture1, "   执行查询", 8400, 720);

  mshResult.move(120, 1260, 9960, 5520);
  // The fixed row and column hold the headings and row numbers, which chooseRow skips. Whole-row
  // selection fits chooseRow, which reads several cells of the clicked row.
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);
  mshResult.setSelectionMode(ui::flexSelectionByRow);
}

}  // namespace finance
