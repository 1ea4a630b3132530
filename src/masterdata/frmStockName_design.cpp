// The warehouses window as designed: the grid over a frame with the name and
// note on the left and five buttons on the right; no print button.
#include "masterdata/frmStockName.h"

namespace masterdata {

namespace {

void place(ui::Label& l, const std::string& caption, int left, int top, int width, ui::Control* in) {
  l.setCaption(caption);
  l.move(left, top + 60, width, 255);
  l.setTransparent(true);
  l.setContainer(in);
}

}  // namespace

void frmStockName::design() {
  setCaption("仓库信息设置");
  setBorderStyle(ui::bsFixedSingle);
  setMaxButton(false);
  setMinButton(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 6300, 6075);

  mshResult.move(0, 0, 6255, 4575);
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);
  mshResult.setSelectionMode(ui::flexSelectionByRow);
  Frame1.setCaption("");
  Frame1.move(20, 4560, 6240, 1455);

  place(Label1, "*", 120, 240, 120, &Frame1);
  Label1.setForeColor(ui::rgb(255, 0, 0));
  place(Label4, "仓库名称：", 240, 240, 840, &Frame1);
  place(labNote, "备注：", 480, 720, 600, &Frame1);
  txtStockName.move(1080, 240, 2775, 375);
  txtStockName.setContainer(&Frame1);
  txtNote.move(1080, 720, 2775, 375);
  txtNote.setContainer(&Frame1);

  struct Button {
    ui::CommandButton* button;
    ui::PictureBox* icon;
    const char* caption;
    const char* picture;
    int left, top, iconSize, iconOffset;
  };
  const Button buttons[] = {
      {&comAdd, &Picture1, "  新增", "icon:add", 4200, 240, 240, 45},
      {&comDelete, &Picture2, "  删除", "icon:delete", 5160, 240, 240, 45},
      {&comModify, &Picture3, "  修改", "icon:modify", 4200, 600, 240, 45},
      {&comSave, &Picture4, "  保存", "icon:save", 5160, 600, 240, 45},
      {&Command2, &Picture6, "  退出", "icon:close", 4200, 960, 180, 75},
  };
  for (const auto& b : buttons) {
    b.button->setCaption(b.caption);
    b.button->move(b.left, b.top, 855, 330);
    b.button->setBackColor(ui::rgb(0xC0, 0xFF, 0xFF));
    b.button->setContainer(&Frame1);
    b.icon->setPicture(b.picture);
    b.icon->setBorderStyle(0);
    b.icon->setBackColor(ui::rgb(0xFF, 0xE0, 0xC0));
    b.icon->move(b.left + b.iconOffset, b.top + b.iconOffset, b.iconSize, b.iconSize);
    b.icon->setContainer(&Frame1);
    b.icon->setTabStop(false);
  }
}

}  // namespace masterdata
