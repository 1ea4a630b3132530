// The window as designed.
#include "quality/frmFrugProtect.h"
#include "quality/protect_look.h"

namespace quality {

// Entry window. Three drop-down lists, so only listed values can be picked, plus a record-number
// label that starts empty and is drawn in red.
void frmFrugProtect::design() {
  ListWindow(*this, "商品养护管理", 11700, 7800);
  Toolbar1.move(0, 0, 11700, 600);
  Toolbar1.add("Save", "保存", ui::tbrDefault, "Save");
  Toolbar1.add("Exit", "退出", ui::tbrDefault, "Exit");
  const char* captions[] = {"外观包装", "养护结果", "养护员", "养护档案号："};
  ui::ComboBox* combos[] = {&Combo1, &Combo2, &Combo3};
  // Labels are placed 2700 apart. Each combo sits 1000 to the right of its label: label 1 is at
  // 2820 and Combo2 at 3820. Label 3, 1080 wide at 8220, ends at 9300, where labListNumber begins.
  for (int i = 0; i < 4; ++i) {
    ui::Label& label = Label1.add(i);
    label.setCaption(captions[i]);
    label.setTransparent(true);
    label.move(120 + i * 2700, 810, i == 3 ? 1080 : 1000, 255);
    if (i < 3) {
      combos[i]->setStyle(ui::cbDropDownList);
      combos[i]->move(1120 + i * 2700, 750, 1500, 330);
    }
  }
  labListNumber.setCaption("");
  labListNumber.setForeColor(ui::rgb(255, 0, 0));
  labListNumber.move(9300, 810, 2200, 255);
  mshResult.move(120, 1260, 11400, 6000);
  mshResult.setFixedCols(1);
  mshResult.setFixedRows(1);
}

}  // namespace quality
