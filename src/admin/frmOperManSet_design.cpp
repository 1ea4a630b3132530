// The operators window as designed: the list above the edit frame.
#include "admin/frmOperManSet.h"
#include "forms/look.h"

namespace admin {

// Lays out the list in the upper part of the window and an edit frame below it holding five
// labelled boxes, red asterisks beside the required ones, and a row of six icon buttons.
void frmOperManSet::design() {
  setCaption("操作员基本信息设置");
  setBorderStyle(ui::bsFixedSingle);
  setMaxButton(false);
  setMinButton(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 9210, 7230);

  mshResult.move(120, 120, 8880, 3360);
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);
  mshResult.setSelectionMode(ui::flexSelectionByRow);
  mshResult.setCols(6);
  // 工号, 姓名, 联系电话, 备注 and the hidden id.
  const int widths[] = {0, 1000, 1500, 1500, 4315, 0};
  // Column 0 is the fixed column and column 5 holds the id; both get width 0, so neither is seen.
  for (int c = 0; c < 6; ++c) mshResult.setColWidth(c, widths[c]);

  Frame1.setCaption("");
  Frame1.move(120, 3540, 8880, 3150);

  struct Field {
    ui::TextBox* box;
    const char* label;
    int left, top, width;
    bool required;
  };
  const Field fields[] = {
      {&txtNumber, "工号：", 0, 300, 2400, true},   {&txtName, "姓名：", 1, 300, 2400, true},
      {&txtPassword, "密码：", 0, 780, 2400, true}, {&txtTele, "电话：", 1, 780, 2400, false},
      {&txtNote, "备注：", 0, 1260, 6840, false},
  };
  // Label1 gets one entry per field (0 to 4), but Label2 only gets one per required field, so its
  // indexes run 0 to 2 for number, name and password.
  int label = 0, mark = 0;
  for (const auto& f : fields) {
    // The left column starts at x 240 and the right at 4680; each label is 720 wide, so its box
    // begins right after it.
    int x = f.left == 0 ? 240 : 4680;
    forms::PlaceLabel(Label1.add(label++), f.label, x, f.top + 45, 720, &Frame1);
    f.box->move(x + 720, f.top, f.width, 330);
    f.box->setContainer(&Frame1);
    if (f.required) {
      auto& m = Label2.add(mark++);
      // The mark sits 60 twips past the box's right edge: for txtNumber, 240 + 720 + 2400 + 60 =
      // 3420.
      forms::PlaceLabel(m, "*", x + 720 + f.width + 60, f.top + 45, 200, &Frame1);
      m.setForeColor(ui::vbRed);
    }
  }
  txtPassword.setPasswordChar("*");

  struct Button {
    ui::CommandButton* button;
    ui::PictureBox* icon;
    const char* caption;
    const char* picture;
  };
  const Button buttons[] = {
      {&comAdd, &Picture1, "  新增", "icon:add"},       {&comDelete, &Picture2, "  删除", "icon:delete"},
      {&comModify, &Picture3, "  修改", "icon:modify"}, {&comSave, &Picture4, "  保存", "icon:save"},
      {&Command1, &Picture5, "  打印", "icon:print"},   {&Command2, &Picture6, "  退出", "icon:close"},
  };
  int x = 240;
  for (const auto& b : buttons) {
    b.button->setCaption(b.caption);
    // Buttons are 1320 wide and placed every 1410, which leaves a 90 gap; the sixth starts at 240
    // + 5 × 1410 = 7290 and ends at 8610, inside the 8880-wide frame.
    b.button->move(x, 2160, 1320, 540);
    b.button->setContainer(&Frame1);
    b.icon->setPicture(b.picture);
    b.icon->setBorderStyle(0);
    // The icon sits 120 in from the button's left and 90 below its top, so the 360 square is
    // centred in the 540-high button.
    b.icon->move(x + 120, 2250, 360, 360);
    b.icon->setContainer(&Frame1);
    b.icon->setTabStop(false);
    x += 1410;
  }
  Command2.setCancel(true);  // Esc
}

}  // namespace admin
