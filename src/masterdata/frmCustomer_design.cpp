// The customers window as designed: search band, grid, record frame.
#include "forms/look.h"
#include "masterdata/frmCustomer.h"

namespace masterdata {

namespace {

// Places a button 420 twips high with its 240 x 240 icon 90 twips in from the button's corner,
// both inside the container in. No click overlay is set here; the constructor overlays each icon.
void placeButton(ui::CommandButton& b, ui::PictureBox& icon, const char* caption, const char* picture, int left,
                 int top, int width, ui::Control* in) {
  b.setCaption(caption);
  b.move(left, top, width, 420);
  b.setContainer(in);
  icon.setPicture(picture);
  icon.setBorderStyle(0);
  icon.move(left + 90, top + 90, 240, 240);
  icon.setContainer(in);
  icon.setTabStop(false);
}

}  // namespace

void frmCustomer::design() {
  setCaption("客户基本信息");
  setBorderStyle(ui::bsFixedSingle);
  setMaxButton(false);
  setMinButton(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 9780, 6735);

  forms::PlaceLabel(Label3, "快速定位", 240, 180, 900, nullptr);
  txtLocation.move(1140, 120, 3000, 330);
  placeButton(Command1, Picture2, "  执行", "icon:search", 4260, 75, 1100, nullptr);
  placeButton(Command6, Picture3, "   帮助", "icon:help", 5460, 75, 1100, nullptr);

  mshResult.move(120, 600, 9420, 2580);
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);
  mshResult.setSelectionMode(ui::flexSelectionByRow);

  Frame1.setCaption("");
  Frame1.move(120, 3180, 9420, 3060);

  // The price level can only be picked from the list, while the invoice box is a drop-down combo
  // that also accepts typed text.
  comPrice.setStyle(ui::cbDropDownList);
  comMakeBill.setStyle(ui::cbDropDownCombo);

  // Two columns of fields; a red mark beside each required one.
  struct Row {
    ui::Control* box;
    const char* label;
    int column, top;
    bool required;
  };
  const Row rows[] = {
      {&txtProviderName, "客户名称：", 0, 180, true},   {&txtProviderNumber, "编 号：", 1, 180, true},
      {&txtPyJm, "拼音简码：", 0, 540, true},           {&txtLiaiMan, "联系人：", 1, 540, false},
      {&txtLiaiAddr, "联系地址：", 0, 900, false},      {&txtLiaiTele, "联系电话：", 1, 900, false},
      {&comPrice, "默认销售价格：", 0, 1260, true},     {&comMakeBill, "默认是否开票：", 1, 1260, true},
      {&txtFjSm, "附加说明：", 0, 1620, false},         {&txtTjJe, "统计金额：", 1, 1620, false},
      {&txtNr, "特约内容：", 0, 1980, false},
  };
  // label and mark give the next index in Label1 and Label2. Label1 ends with 11 row captions plus
  // 2 note parts; Label2 ends with 5 row marks plus the note's mark.
  int label = 0, mark = 0;
  for (const auto& r : rows) {
    // Column 0 starts at 120 twips and column 1 at 4800. Each box follows its 1320-wide label, so
    // the 编 号 box starts at 4800 + 1320 = 6120.
    const int x = r.column == 0 ? 120 : 4800;
    // txtNr spans both columns: 7800 wide from 1440 ends at 9240, inside the 9420-wide frame.
    const int width = r.box == &txtNr ? 7800 : 3000;
    // Captions sit 45 twips lower so they line up with the 315-high boxes.
    forms::PlaceLabel(Label1.add(label++), r.label, x, r.top + 45, 1320, &Frame1);
    r.box->move(x + 1320, r.top, width, 315);
    r.box->setContainer(&Frame1);
    if (r.required) {
      auto& m = Label2.add(mark++);
      // The mark sits 60 twips past the end of the box; in column 0 that is 120 + 1320 + 3000 + 60
      // = 4500.
      forms::PlaceLabel(m, "*", x + 1320 + width + 60, r.top + 45, 200, &Frame1);
      m.setForeColor(ui::vbRed);
    }
  }
  // The input note is split around a separate star label so that only the star is coloured red.
  forms::PlaceLabel(Label1.add(label++), "输入说明：编号输入格式为1开始的三位数，如：105。带", 120, 2370, 4860, &Frame1);
  auto& noteMark = Label2.add(mark++);
  noteMark.setForeColor(ui::vbRed);
  forms::PlaceLabel(noteMark, "*", 4980, 2370, 200, &Frame1);
  forms::PlaceLabel(Label1.add(label++), "为必输内容。", 5160, 2370, 1400, &Frame1);

  struct Button {
    ui::CommandButton* button;
    ui::PictureBox* icon;
    const char* caption;
    const char* picture;
  };
  const Button buttons[] = {
      {&comAdd, &Picture9, "  新增", "icon:add"},       {&comModify, &Picture4, "  修改", "icon:modify"},
      {&comDelete, &Picture8, "  删除", "icon:delete"}, {&comSave, &Picture6, "  保存", "icon:save"},
      {&comPrint, &Picture7, "  打印", "icon:print"},   {&comExit, &Picture5, "  退出", "icon:close"},
  };
  // Six buttons, each 1260 wide, step by 1500 from 360; the last starts at 7860 and ends at 9120,
  // inside the frame.
  int x = 360;
  for (const auto& b : buttons) {
    placeButton(*b.button, *b.icon, b.caption, b.picture, x, 2580, 1260, &Frame1);
    x += 1500;
  }
  comExit.setCancel(true);  // Esc
}

}  // namespace masterdata
