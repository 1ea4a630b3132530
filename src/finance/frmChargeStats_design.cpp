// The charge statistics as designed: toolbar, range and filter above the grid.
#include "finance/frmChargeStats.h"
#include "forms/rangebar.h"

namespace finance {

// The window is a fixed size with no maximise or minimise button, so the positions below never
// move. Labels are 1000 wide and each input starts where its label ends.
void frmChargeStats::design() {
  setCaption("费用分类汇总统计表");
  setBorderStyle(ui::bsFixedSingle);
  setMaxButton(false);
  setMinButton(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 11100, 7200);

  Toolbar1.move(0, 0, 11100, 600);
  Toolbar1.add("Print", "打印", ui::tbrDefault, "");
  Toolbar1.add("Exit", "退出", ui::tbrDefault, "");

  const std::pair<ui::Label*, const char*> labels[] = {
      {&Label1, "起始日期："}, {&Label2, "结束日期："}, {&Label3, "信息检索："}};
  int x = 120;
  // Labels step 2640 along the row at height 810: x is 120, 2760 and 5400. Each ends 1000 later,
  // at 1120, 3760 and 6400, where dtpStart, dtpEnd and comChargeType begin.
  for (const auto& [l, caption] : labels) {
    l->setCaption(caption);
    l->setTransparent(true);
    l->move(x, 810, 1000, 255);
    x += 2640;
  }
  dtpStart.move(1120, 750, 1500, 330);
  dtpEnd.move(3760, 750, 1500, 330);
  comChargeType.setStyle(ui::cbDropDownList);
  comChargeType.move(6400, 750, 2200, 330);
  forms::PlaceQueryButton(Command1, Picture2, "   执行查询", 8880, 720);

  mshResult.move(120, 1260, 10860, 5520);
  // One fixed row holds the headings and one fixed column the leading column. Row 1 is the first
  // data row.
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);
  mshResult.setSelectionMode(ui::flexSelectionByRow);
}

}  // namespace finance
