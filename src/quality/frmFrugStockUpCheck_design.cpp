// The registers as designed.
#include "forms/look.h"
#include "forms/rangebar.h"
#include "quality/frmFrugStockUpCheck.h"


namespace quality {

// The caption is replaced on load, and the Check button is hidden for every register except 0.
void frmFrugStockUpCheck::design() {
  setCaption("商品入库验收");
  setBorderStyle(ui::bsFixedSingle);
  setMaxButton(false);
  setMinButton(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 12000, 7800);

  Toolbar1.move(0, 0, 12000, 600);
  Toolbar1.add("Check", "验收", ui::tbrDefault, "");
  Toolbar1.add("Print", "打印", ui::tbrDefault, "");
  Toolbar1.add("Exit", "退出", ui::tbrDefault, "");

  forms::PlaceLabel(Label1, "起始日期：", 120, 810, 1000, nullptr);
  dtpStart.move(1120, 750, 1500, 330);
  forms::PlaceLabel(Label2, "结束日期：", 2760, 810, 1000, nullptr);
  dtpEnd.move(3760, 750, 1500, 330);
  forms::PlaceLabel(Label3, "商品检索:", 5400, 810, 1000, nullptr);
  txtFrugScan.move(6400, 750, 1900, 330);
  // The query button and its icon, placed just after the search box.
  forms::PlaceQueryButton(Command1, Picture2, "   执行查询", 8520, 720);

  mshResult.move(120, 1260, 11760, 6120);
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);
  // Rows are selected whole, so row() names the ledger line that OpenCheckWindow reads.
  mshResult.setSelectionMode(ui::flexSelectionByRow);
}

}  // namespace quality
