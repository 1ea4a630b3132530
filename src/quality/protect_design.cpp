// The maintenance windows as designed.
#include "quality/protect.h"

namespace quality {

namespace {

// Frame shared by the three windows in this file. It gives a fixed single border, no min or max
// buttons, no taskbar entry, and centres the window at the given size.
void ListWindow(ui::Form& f, const char* caption, int width, int height) {
  f.setCaption(caption);
  f.setBorderStyle(ui::bsFixedSingle);
  f.setMaxButton(false);
  f.setMinButton(false);
  f.setShowInTaskbar(false);
  f.setStartUpPosition(ui::spCenterScreen);
  f.move(0, 0, width, height);
}

}  // namespace

// Entry window. Four labels sit 2700 apart, with a drop-down list 1000 right of each of the first
// three. The fourth label captions the red record number.
void frmFrugProtect::design() {
  ListWindow(*this, "商品养护管理", 11700, 7800);
  Toolbar1.move(0, 0, 11700, 600);
  Toolbar1.add("Save", "保存", ui::tbrDefault, "Save");
  Toolbar1.add("Exit", "退出", ui::tbrDefault, "Exit");
  const char* captions[] = {"外观包装", "养护结果", "养护员", "养护档案号："};
  ui::ComboBox* combos[] = {&Combo1, &Combo2, &Combo3};
  for (int i = 0; i < 4; ++i) {
    ui::Label& label = Label1.add(i);
    label.setCaption(captions[i]);
    label.setTransparent(true);
    // The fourth label is 1080 wide, so it ends at 9300, where labListNumber begins.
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

// Record list: a grid with one fixed row and one fixed column, and the red hint below it inviting
// a double-click for the detail.
void frmFrugProtectList::design() {
  ListWindow(*this, "商品养护表", 9900, 7400);
  Toolbar1.move(0, 0, 9900, 600);
  Toolbar1.add("Print", "打印", ui::tbrDefault, "Print");
  Toolbar1.add("Exit", "退出", ui::tbrDefault, "Exit");
  mshResult.move(120, 720, 9600, 5900);
  mshResult.setFixedCols(1);
  mshResult.setFixedRows(1);
  Label1.setCaption("双击查看具体商品养护信息");
  Label1.setTransparent(true);
  Label1.setForeColor(ui::rgb(255, 0, 0));
  Label1.move(120, 6700, 3000, 255);
}

// Detail window, wider than the list so it can hold the detail's thirteen columns.
void frmFrugProtectTable::design() {
  ListWindow(*this, "商品养护档案明细表", 11700, 7400);
  Toolbar1.move(0, 0, 11700, 600);
  Toolbar1.add("Print", "打印", ui::tbrDefault, "Print");
  Toolbar1.add("Exit", "退出", ui::tbrDefault, "Exit");
  mshResult.move(120, 720, 11400, 6200);
  mshResult.setFixedCols(1);
  mshResult.setFixedRows(1);
}

}  // namespace quality
