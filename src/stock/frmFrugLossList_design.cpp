// The loss and overflow list as designed: date range and search line, the
// grid, and the four totals in dark red along the bottom.
#include "forms/look.h"
#include "stock/frmFrugLossList.h"

namespace stock {

void frmFrugLossList::design() {
  setCaption("商品溢损明细表");
  setBorderStyle(ui::bsFixedSingle);
  setMinButton(false);
  setMaxButton(false);
  setShowInTaskbar(false);
  setStartUpPosition(ui::spCenterScreen);
  // The width matches the toolbar's and the grid spans almost all of it.
  move(0, 0, 11685, 7335);

  forms::AddPrintExitButtons(Toolbar1, 11685);
  const std::pair<ui::Label*, const char*> labels[] = {
      {&Label1, "起始日期："}, {&Label2, "结束日期："}, {&Label3, "商品检索："}};
  // Labels start at 120, 2880 and 5640, each 1000 to the left of its box at 1120, 3880 and 6640.
  int x = 120;
  for (const auto& [label, caption] : labels) {
    label->setCaption(caption);
    label->setTransparent(true);
    label->move(x, 750, 1000, 255);
    x += 2760;
  }
  dtpStart.move(1120, 690, 1560, 330);
  dtpEnd.move(3880, 690, 1560, 330);
  txtFrugScan.move(6640, 690, 1800, 330);
  Command1.setCaption("    执行查询");
  Command1.move(8640, 660, 1440, 400);
  forms::PlaceIcon(Picture2, Command1);

  // The grid runs from 1100 down to 6875, leaving the strip below for the totals.
  mshResult.move(0, 1100, 11655, 5775);
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);

  const std::pair<ui::Label*, const char*> totals[] = {
      {&Label5, "报损数量："}, {&Label4, "报损金额："}, {&Label6, "报溢数量："}, {&Label7, "报溢金额："}};
  // Lefts of the four totals in the order loss quantity, loss amount, overflow quantity, overflow
  // amount, all at 6960 under the grid.
  const int lefts[] = {120, 2640, 5880, 8520};
  for (int i = 0; i < 4; ++i) {
    ui::Label& l = *totals[i].first;
    l.setCaption(totals[i].second);
    l.setTransparent(true);
    l.setFontName("新宋体");
    l.setFontSize(10.5);
    l.setFontBold(true);
    l.setForeColor(ui::rgb(128, 0, 0));
    l.move(lefts[i], 6960, 2400, 255);
  }
}

}  // namespace stock
