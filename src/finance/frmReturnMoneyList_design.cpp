// The write-off document as designed (customer-side texts; the supplier
// side replaces them at load).
#include "finance/frmReturnMoneyList.h"

namespace finance {

namespace {

// Labels are transparent and 255 high. A width that is not given defaults to 1100.
void Place(ui::Label& l, const char* caption, int x, int y, int w = 1100) {
  l.setCaption(caption);
  l.setTransparent(true);
  l.move(x, y, w, 255);
}

}  // namespace

void frmReturnMoneyList::design() {
  setCaption("销售收款单");
  setBorderStyle(ui::bsFixedSingle);
  setMaxButton(false);
  setMinButton(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 10200, 8100);

  Toolbar1.move(0, 0, 10200, 600);
  Toolbar1.add("NewAdd", "新增", ui::tbrDefault, "");
  Toolbar1.add("Save", "保存", ui::tbrDefault, "");
  Toolbar1.add("Exit", "退出", ui::tbrDefault, "");

  Place(Label2, "日期：", 120, 780, 600);
  LabRq.move(720, 780, 1400, 255);
  Place(Label4, "制单：", 3300, 780, 600);
  labMakeList.move(3900, 780, 1400, 255);
  Place(Label6, "单据号：", 6500, 780, 800);
  labListNumber.move(7300, 780, 2000, 255);

  Place(Label3, "客户检索：", 120, 1230, 1300);
  txtCustomerNumber.move(1400, 1170, 1500, 330);
  Place(Label7, "拼音简码：", 3300, 1230);
  txtPyJm.move(4400, 1170, 1500, 330);
  Place(Label1, "客户名称：", 6100, 1230);
  txtCustomerName.move(7200, 1170, 2800, 330);

  Place(Label10, "期初余额：", 120, 1680);
  txtInitPrice.move(1400, 1620, 1500, 330);
  Place(Label11, "本期发生：", 3300, 1680);
  txtNowHappenPrice.move(4400, 1620, 1500, 330);
  Place(Label5, "本期还款：", 6100, 1680);
  txtNowReturnPrice.move(7200, 1620, 1200, 330);

  Place(Label12, "本期余额：", 120, 2130);
  txtNowLeftPrice.move(1400, 2070, 1500, 330);
  Place(Label13, "选择冲帐单据：", 3000, 2130, 1400);
  comPayListNumber.setStyle(ui::cbDropDownCombo);
  comPayListNumber.move(4400, 2070, 1500, 330);
  Place(Label9, "收款金额：", 6100, 2130);
  txtGetPrice.move(7200, 2070, 1200, 330);

  Place(Label8, "业 务 员：", 120, 2580);
  comMan.setStyle(ui::cbDropDownCombo);
  comMan.move(1400, 2520, 1500, 330);
  Place(Label14, "说明：", 3300, 2580);
  txtDigest.move(4400, 2520, 5600, 330);

  // These six fields are computed from the partner and the documents, so they are locked and share
  // one back colour.
  for (ui::TextBox* t : {&txtPyJm, &txtCustomerName, &txtInitPrice, &txtNowHappenPrice, &txtNowReturnPrice,
                         &txtNowLeftPrice}) {
    t->setLocked(true);
    t->setBackColor(14737632);
  }

  // Red asterisks are placed just right of the partner search box, the amount box and the salesman
  // combo.
  const int stars[][2] = {{2920, 1230}, {8420, 2130}, {2920, 2580}};
  for (int i = 0; i < 3; ++i) {
    auto& star = Label16.add(i);
    star.setCaption("*");
    star.setForeColor(ui::rgb(255, 0, 0));
    star.setTransparent(true);
    star.move(stars[i][0], stars[i][1], 200, 255);
  }

  // The tab texts are the customer-side ones, which applyMode rebuilds. The grid sits inside the
  // tab area.
  TabStrip1.move(120, 3000, 9960, 4500);
  TabStrip1.add("欠款销售单据", "LIST");
  TabStrip1.add("所有销售单据", "ALLLIST");
  mshResult.move(200, 3400, 9800, 4000);
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);
  mshResult.setSelectionMode(ui::flexSelectionByRow);

  // Tells the user that leaving the document number empty settles the balance in order, rather
  // than against one document.
  Label15.setCaption("说明：如果不选择冲帐单据，即单据编号为空时，即为顺冲。");
  Label15.setForeColor(ui::rgb(255, 0, 0));
  Label15.move(120, 7560, 9000, 255);
}

}  // namespace finance
