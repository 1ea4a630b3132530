// The balance query as designed: period and filter above the grid.
#include "finance/frmGetMoneyQuery.h"
#include "forms/rangebar.h"

namespace finance {

void frmGetMoneyQuery::design() {
  setCaption("销售应收帐款查询");
  setBorderStyle(ui::bsFixedSingle);
  setMaxButton(false);
  setMinButton(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 11100, 7200);

  Toolbar1.move(0, 0, 11100, 600);
  Toolbar1.add("Print", "打印", ui::tbrDefault, "");
  Toolbar1.add("Exit", "退出", ui::tbrDefault, "");

  Label2.setCaption("会计期间：");
  Label2.move(120, 810, 1000, 255);
  // The period can only be picked from the list Form_Load fills.
  Combo1.setStyle(ui::cbDropDownList);
  Combo1.move(1100, 750, 1500, 330);
  Label5.setCaption("当前会计期间：");
  Label5.move(2760, 810, 1400, 255);
  // Label4 starts empty; Form_Load writes the current period into it.
  Label4.move(4160, 810, 1200, 255);
  Label3.setCaption("客户检索：");
  Label3.move(5400, 810, 1000, 255);
  txtCustomerScan.move(6400, 750, 1900, 330);
  // Drawn over txtCustomerScan at the same spot. It accepts typed names as well as picked ones,
  // and Form_Load shows only one of the two.
  comFrugScan.setStyle(ui::cbDropDownCombo);
  comFrugScan.move(6400, 750, 1900, 330);
  forms::PlaceQueryButton(Command1, Picture2, "    执行查询", 8880, 720);

  mshResult.move(120, 1260, 10860, 5520);
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);
  mshResult.setSelectionMode(ui::flexSelectionByRow);
}

}  // namespace finance
