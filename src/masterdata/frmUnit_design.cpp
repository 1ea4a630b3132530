// The own-company window as designed: eight labelled fields and three buttons.
#include "masterdata/frmUnit.h"

namespace masterdata {

// Rows start at 300 and step 450, giving tops 300 to 3450 for the eight rows. Label1 gets one
// index per row, while Label2 counts only required rows, so the three red marks are indexes 0 to
// 2.
void frmUnit::design() {
  setCaption("单位基本信息");
  setBorderStyle(ui::bsFixedSingle);
  setMaxButton(false);
  setShowInTaskbar(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 6780, 5310);

  struct Row {
    ui::TextBox* box;
    const char* label;
    bool required;
  };
  const Row rows[] = {
      {&txtUserName, "用户姓名", true}, {&txtUnitName, "单位名称 ", true}, {&txtLiaiAddr, "联系地址", true},
      {&txtPostCode, "邮政编码", false}, {&txtLiaiTele, "联系电话", false}, {&txtFax, "传   真", false},
      {&txtMobile, "手   机", false},   {&txtTitle, "销售报表抬头", false},
  };
  int top = 300, label = 0, mark = 0;
  for (const auto& r : rows) {
    auto& l = Label1.add(label++);
    l.setCaption(r.label);
    l.setTransparent(true);
    // Each label sits 45 twips below the top of its box so its text lines up with the box's text.
    l.move(300, top + 45, 1320, 255);
    r.box->move(1680, top, 4200, 330);
    if (r.required) {
      auto& m = Label2.add(mark++);
      m.setCaption("*");
      m.setTransparent(true);
      m.setForeColor(ui::vbRed);
      // The mark stands just right of its box, which ends at 1680 + 4200 = 5880.
      m.move(5940, top + 45, 200, 255);
    }
    top += 450;
  }

  struct Button {
    ui::CommandButton* button;
    ui::PictureBox* icon;
    const char* caption;
    const char* picture;
  };
  const Button buttons[] = {
      {&comSet, &Picture2, "  设置", "icon:set"},
      {&comSave, &Picture4, "   保存", "icon:save"},
      {&comExit, &Picture3, "    退出 ", "icon:close"},
  };
  // The buttons go at 720, 2580 and 4440. Each icon sits 150 in and 90 down, which centres the
  // 360-high icon in the 540-high button.
  int x = 720;
  for (const auto& b : buttons) {
    b.button->setCaption(b.caption);
    b.button->move(x, 4050, 1500, 540);
    b.icon->setPicture(b.picture);
    b.icon->setBorderStyle(0);
    b.icon->move(x + 150, 4140, 360, 360);
    b.icon->setTabStop(false);
    x += 1860;
  }
  // Esc presses the exit button.
  comExit.setCancel(true);  // Esc
}

}  // namespace masterdata
