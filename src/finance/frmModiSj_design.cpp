// The receipt revision list and the receipt view as designed.
#include "finance/frmModiSj.h"
#include "forms/look.h"


namespace finance {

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
  Command1.setCaption("   执行查询");
  Command1.move(8880, 720, 1560, 400);
  Picture2.setPicture("icon:ok");
  Picture2.setBorderStyle(0);
  Picture2.move(8960, 760, 300, 300);
  Picture2.setTabStop(false);

  mshResult.move(120, 1260, 11460, 5520);
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);
  mshResult.setSelectionMode(ui::flexSelectionByRow);
}

void frmSjQuery::design() {
  setCaption("收据清单");
  setBorderStyle(ui::bsFixedSingle);
  setControlBox(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 11400, 6600);

  forms::PlaceLabel(Label1, "日期：", 240, 240, 600, nullptr);
  labDate.move(840, 240, 1400, 255);
  forms::PlaceLabel(Label2, "供应商：", 2400, 240, 800, nullptr);
  labProvider.move(3200, 240, 3600, 255);
  forms::PlaceLabel(Label3, "单据号：", 7000, 240, 800, nullptr);
  labListNumber.move(7800, 240, 2000, 255);

  mshResult.move(120, 600, 11100, 4800);
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);
  mshResult.setSelectionMode(ui::flexSelectionByRow);

  Command1.setCaption("   打 印");
  Command1.move(7800, 5640, 1400, 450);
  Picture1.setPicture("icon:print");
  Picture1.setBorderStyle(0);
  Picture1.move(7880, 5715, 300, 300);
  Picture1.setTabStop(false);
  Command2.setCaption("   取 消");
  Command2.move(9480, 5640, 1400, 450);
  Picture3.setPicture("icon:cancel");
  Picture3.setBorderStyle(0);
  Picture3.move(9560, 5715, 300, 300);
  Picture3.setTabStop(false);
}

}  // namespace finance
