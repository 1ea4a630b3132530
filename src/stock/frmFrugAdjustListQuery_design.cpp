// The adjustment query as designed: date range and search line above the grid.
#include "forms/look.h"
#include "stock/frmFrugAdjustListQuery.h"

namespace stock {

void frmFrugAdjustListQuery::design() {
  setCaption("商品调价单查询");
  setBorderStyle(ui::bsFixedSingle);
  setMinButton(false);
  setMaxButton(false);
  setShowInTaskbar(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 11700, 7800);

  forms::AddPrintExitButtons(Toolbar1, 11700);
  const std::pair<ui::Label*, const char*> labels[] = {
      {&Label1, "起始日期："}, {&Label2, "结束日期："}, {&Label3, "商品检索："}};
  int x = 120;
  for (const auto& [label, caption] : labels) {
    label->setCaption(caption);
    label->setTransparent(true);
    label->move(x, 810, 1000, 255);
    x += 2760;
  }
  dtpStart.move(1120, 750, 1560, 330);
  dtpEnd.move(3880, 750, 1560, 330);
  txtFrugScan.move(6640, 750, 1800, 330);
  Command1.setCaption("    执行查询");
  Command1.move(8640, 720, 1440, 400);
  forms::PlaceIcon(Picture2, Command1);

  mshResult.move(120, 1260, 11400, 6000);
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);
}

}  // namespace stock
