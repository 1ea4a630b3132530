// The charge document as designed: toolbar on top, date, maker and number
// in a row, then the reason, item, salesman and amount.
#include "finance/frmChargeListAdd.h"

namespace finance {

namespace {

// Each label is one line high (255) and transparent. Left and top are measured in the label's
// container.
void label(ui::Label& l, const std::string& caption, int left, int top, int width) {
  l.setCaption(caption);
  l.setTransparent(true);
  l.move(left, top, width, 255);
}

}  // namespace

// The caption set here is replaced in Form_Load by the one for the mode.
void frmChargeListAdd::design() {
  setCaption("费用单增加");
  setBorderStyle(ui::bsFixedSingle);
  setMaxButton(false);
  setMinButton(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 7200, 4500);

  Toolbar1.move(0, 0, 7200, 600);
  Toolbar1.add("NewAdd", "新增", ui::tbrDefault, "");
  Toolbar1.add("Save", "保存", ui::tbrDefault, "");
  Toolbar1.add("Print", "打印", ui::tbrDefault, "");
  Toolbar1.add("Exit", "退出", ui::tbrDefault, "");

  label(Label1, "日期：", 240, 840, 600);
  label(LabRq, "", 840, 840, 1200);
  label(Label2, "制单：", 2280, 840, 600);
  label(labMakeList, "", 2880, 840, 1200);
  label(Label3, "单据号：", 4320, 840, 840);
  label(labListNumber, "", 5160, 840, 1800);

  Frame1.setCaption("");
  Frame1.move(120, 1200, 6960, 2880);
  // These four labels join Frame1 below, so their positions are inside the frame. A top of 360
  // lies 1560 below the form's top.
  label(Label4, "支付原因：", 240, 360, 1000);
  label(Label5, "费用项目：", 240, 960, 1000);
  label(Label6, "业 务 员：", 240, 1560, 1000);
  label(Label7, "支付金额：", 240, 2160, 1000);
  for (auto* l : {&Label4, &Label5, &Label6, &Label7}) l->setContainer(&Frame1);
  txtDigest.move(1320, 300, 5400, 375);
  comChargeType.move(1320, 900, 2400, 330);
  comMan.move(1320, 1500, 2400, 330);
  txtGetPrice.move(1320, 2100, 2400, 375);
  // Drop-down lists take no typed text, so only listed names, or names added by choose, can be
  // picked.
  for (auto* c : {&comChargeType, &comMan}) c->setStyle(ui::cbDropDownList);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&txtDigest, &comChargeType, &comMan, &txtGetPrice})
    c->setContainer(&Frame1);
}

}  // namespace finance
