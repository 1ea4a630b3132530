// The rights list as designed.
#include "admin/frmOperRight.h"

namespace admin {

void frmOperRight::design() {
  setCaption("操作员权限设置");
  setBorderStyle(ui::bsFixedSingle);
  setMaxButton(false);
  setMinButton(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 7545, 6105);

  Toolbar1.move(0, 0, 7425, 630);
  // The constructor's click handler matches on these keys, not on the captions.
  Toolbar1.add("Set", "设置");
  Toolbar1.add("Print", "打印");
  Toolbar1.add("Exit", "退出");

  mshResult.move(60, 690, 7305, 4890);
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);
  mshResult.setSelectionMode(ui::flexSelectionByRow);
  // Column widths and headings are set again each time LoadRightsOperators fills the list.
  mshResult.setCols(6);
}

}  // namespace admin
