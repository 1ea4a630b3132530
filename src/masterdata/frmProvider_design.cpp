// The suppliers window as designed: search area, grid, record frame.
#include "forms/look.h"
#include "masterdata/frmProvider.h"

namespace masterdata {

namespace {

}  // namespace

void frmProvider::design() {
  setCaption("供应商基本信息");
  setBorderStyle(ui::bsFixedSingle);
  setMaxButton(false);
  setMinButton(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 11520, 8310);

  // Index 0 is the search label; the frame's labels continue from 1.
  forms::PlaceLabel(Label1.add(0), "快速定位", 240, 225, 900, nullptr);
  txtLocation.move(1140, 165, 3000, 330);
  Command1.setCaption("执行");
  Command1.move(4260, 135, 900, 390);
  Command6.setCaption("帮助");
  Command6.move(5280, 135, 900, 390);

  mshResult.move(120, 660, 11160, 3480);
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);
  mshResult.setSelectionMode(ui::flexSelectionByRow);

  Frame1.setCaption("");
  Frame1.move(120, 4200, 11160, 3540);

  // Fields in two columns; a red mark beside each required one.
  struct Row {
    ui::TextBox* box;
    const char* label;
    int left, top;
    bool required;
  };
  const Row rows[] = {
      {&txtProviderName, "供应商名称：", 0, 360, true},  {&txtProviderNumber, "编 号：", 1, 360, true},
      {&txtPyJm, "拼音简码：", 0, 840, true},           {&txtLiaiMan, "联系人：", 1, 840, false},
      {&txtLiaiAddr, "联系地址：", 0, 1320, false},     {&txtLiaiTele, "联系电话：", 1, 1320, false},
  };
  int label = 1, mark = 0;
  for (const auto& r : rows) {
    // Column 0 starts at 240 with a 4080-wide box, and column 1 at 6120 with a 3360-wide box. Each
    // label is 1200 wide and its box follows it; for example, the number box runs from 7320 to
    // 10680 and its mark sits at 10740.
    int x = r.left == 0 ? 240 : 6120;
    int boxWidth = r.left == 0 ? 4080 : 3360;
    // Labels sit 45 below the top of their box.
    forms::PlaceLabel(Label1.add(label++), r.label, x, r.top + 45, 1200, &Frame1);
    r.box->move(x + 1200, r.top, boxWidth, 330);
    r.box->setContainer(&Frame1);
    if (r.required) {
      auto& m = Label2.add(mark++);
      forms::PlaceLabel(m, "*", x + 1200 + boxWidth + 60, r.top + 45, 200, &Frame1);
      m.setForeColor(ui::vbRed);
    }
  }
  // After the loop, label is 7 and mark is 3, so the note takes Label1(7), then Label2(3) as the
  // red star, then Label1(8).
  forms::PlaceLabel(Label1.add(label++), "输入说明：编号输入格式为0开始的三位数，如：015。带", 240, 1875, 5160, &Frame1);
  auto& noteMark = Label2.add(mark++);
  forms::PlaceLabel(noteMark, "*", 5400, 1875, 200, &Frame1);
  noteMark.setForeColor(ui::vbRed);
  forms::PlaceLabel(Label1.add(label++), "为必输内容。", 5580, 1875, 1400, &Frame1);

  struct Button {
    ui::CommandButton* button;
    ui::PictureBox* icon;
    const char* caption;
    const char* picture;
  };
  const Button buttons[] = {
      {&comAdd, &Picture6, "  新增", "icon:add"},       {&comModify, &Picture2, "  修改", "icon:modify"},
      {&comDelete, &Picture7, "  删除", "icon:delete"}, {&comSave, &Picture4, "  保存", "icon:save"},
      {&comPrint, &Picture5, "  打印", "icon:print"},   {&comExit, &Picture3, "  退出", "icon:close"},
  };
  // Each button is 1500 wide with a 240 gap, and its icon sits 150 in and 90 down. The sixth
  // button starts at 9180 and ends at 10680.
  int x = 480;
  for (const auto& b : buttons) {
    b.button->setCaption(b.caption);
    b.button->move(x, 2460, 1500, 540);
    b.button->setContainer(&Frame1);
    b.icon->setPicture(b.picture);
    b.icon->setBorderStyle(0);
    b.icon->move(x + 150, 2550, 360, 360);
    b.icon->setContainer(&Frame1);
    b.icon->setTabStop(false);
    x += 1740;
  }
  comExit.setCancel(true);  // Esc
}

}  // namespace masterdata
