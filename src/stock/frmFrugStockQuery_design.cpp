// The stock query as designed: search line above the grid, totals below.
#include "forms/look.h"
#include "stock/frmFrugStockQuery.h"

namespace stock {

void frmFrugStockQuery::design() {
  setCaption("商品库存查询");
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
  Check1.setCaption("提示：仅显示有库存的药品");
  Check1.move(3720, 780, 3000, 255);
  Command1.setCaption("    执行查询");
  Command1.move(9960, 720, 1440, 400);
  forms::PlaceIcon(Picture2, Command1);

  // The grid is 5400 high and ends at 6660, so the hint and totals line at 6780 sits just below
  // it.
  mshResult.move(120, 1260, 11400, 5400);
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);

  // A red hint under the grid points to the double-click batch detail.
  Label2.setCaption("提示：双击按商品批号批次显示详细库存");
  Label2.setForeColor(ui::rgb(255, 0, 0));
  Label2.setTransparent(true);
  Label2.move(120, 6780, 4000, 255);
  // The three totals share one line, each 2400 wide, laid out from 4320: Label5 at 4320, Label1 at
  // 6720 and Label4 at 9120.
  const std::pair<ui::Label*, const char*> totals[] = {
      {&Label5, "总库存："}, {&Label1, "含税总金额："}, {&Label4, "不含税总金额："}};
  int x = 4320;
  for (const auto& [label, caption] : totals) {
    label->setCaption(caption);
    label->setTransparent(true);
    label->move(x, 6780, 2400, 255);
    x += 2400;
  }
}

}  // namespace stock
