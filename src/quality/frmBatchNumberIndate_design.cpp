// The batch list as designed: search and day count above the grid.
#include "quality/frmBatchNumberIndate.h"

namespace quality {

void frmBatchNumberIndate::design() {
  setCaption("商品批号有效期明细表");
  setBorderStyle(ui::bsFixedSingle);
  setMaxButton(false);
  setMinButton(false);
  setShowInTaskbar(false);
  setStartUpPosition(ui::spCenterScreen);
  // The toolbar and the grid are sized to this 11700 width.
  move(0, 0, 11700, 7800);

  Toolbar1.move(0, 0, 11700, 600);
  // These are the Print and Exit keys that the constructor's toolbar handler tests.
  Toolbar1.add("Print", "打印", ui::tbrDefault, "Print");
  Toolbar1.add("Exit", "退出", ui::tbrDefault, "Exit");

  // Form_Load sets this caption again.
  Label3.setCaption("商品检索:");
  Label3.setTransparent(true);
  Label3.move(120, 810, 1000, 255);
  txtFrugScan.move(1120, 750, 3000, 330);
  labDays.setCaption("近期天数：");
  labDays.setTransparent(true);
  labDays.move(4300, 810, 1000, 255);
  txtDays.move(5300, 750, 700, 330);
  Label1.setCaption("天");
  Label1.setTransparent(true);
  Label1.move(6060, 810, 300, 255);
  // The leading spaces leave room for Picture1, which lies over the button's left end and passes
  // its clicks on to the button.
  Command1.setCaption("   执行查询");
  Command1.move(6600, 720, 1500, 400);
  Picture1.setPicture("icon:ok");
  Picture1.setBorderStyle(0);
  Picture1.move(6680, 760, 300, 300);
  Picture1.setTabStop(false);

  mshResult.move(120, 1260, 11400, 6000);
  // The fixed row takes the headings from SetExpiryHeaders, and the fixed column is the numbering
  // column.
  mshResult.setFixedCols(1);
  mshResult.setFixedRows(1);
}

}  // namespace quality
