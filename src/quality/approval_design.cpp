// The approval windows as designed: the list with its toolbar over the grid,
// the entry window with two boxes a row and the opinions across the width.
#include <tuple>

#include "quality/approval.h"

namespace quality {

namespace {

// Vertical step in twips between rows of boxes; kTop is the first row's top.
constexpr int kRowHeight = 400;
constexpr int kTop = 200;

}  // namespace

void ApprovalList::design() {
  setCaption(kind_.listCaption);
  setBorderStyle(ui::bsFixedSingle);
  setMaxButton(false);
  setMinButton(false);
  setShowInTaskbar(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 11700, 7800);

  Toolbar1.move(0, 0, 11700, 600);
  Toolbar1.add("NewAdd", "新增", ui::tbrDefault, "Add");
  Toolbar1.add("Modi", "修改", ui::tbrDefault, "Modi");
  Toolbar1.add("Del", "删除", ui::tbrDefault, "Del");
  Toolbar1.add("Print", "打印", ui::tbrDefault, "Print");
  Toolbar1.add("Exit", "退出", ui::tbrDefault, "Exit");

  Label1.setCaption("快速检索：");
  Label1.setTransparent(true);
  Label1.move(120, 810, 1000, 255);
  txtFrugScan.move(1120, 750, 3000, 330);
  // The leading blanks leave room for Picture2, which lies over the button's left end at 4380.
  Command1.setCaption("    执行查询");
  Command1.move(4300, 720, 1500, 400);
  Picture2.setPicture("icon:ok");
  Picture2.setBorderStyle(0);
  Picture2.move(4380, 760, 300, 300);
  Picture2.setTabStop(false);

  mshResult.move(120, 1260, 11400, 6000);
  // One fixed row holds the headings and one fixed column holds column 0 (序号).
  mshResult.setFixedCols(1);
  mshResult.setFixedRows(1);
}

void ApprovalEntry::design() {
  setCaption(kind_.entryCaption);
  setBorderStyle(ui::bsFixedSingle);
  setMaxButton(false);
  setMinButton(false);
  setShowInTaskbar(false);
  setStartUpPosition(ui::spCenterScreen);

  int row = 0;
  // Two half-width fields share a row: the first goes left at 120, and the next moves to 4900 and
  // takes back the row step. A whole-width field always starts a new row. For example, half, half,
  // whole, half gives row 0 left and right, row 1 whole, row 2 left.
  bool rightFree = false;  // the row's right half is still open
  int tab = 0;
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    const ApprovalField& f = fields_[i];
    int left = 120;
    int boxWidth = 3200;
    if (f.wholeWidth) {
      rightFree = false;
      boxWidth = 8000;
    } else if (rightFree) {
      left = 4900;
      rightFree = false;
      --row;
    } else {
      rightFree = true;
    }
    // With these constants, row 2 is at 200 + 2*400 = 1000 twips.
    const int top = kTop + row * kRowHeight;
    ++row;
    // Label i belongs to field i, so the label array indexes as the fields do.
    ui::Label& label = Label1.add(static_cast<int>(i));
    label.setCaption(f.label);
    label.setTransparent(true);
    label.setForeColor(ui::rgb(128, 0, 0));
    label.setFontName("宋体");
    label.setFontSize(9);
    label.setFontBold(true);
    // Each label is 60 twips lower than its box, and its box starts 1400 twips to its right.
    label.move(left, top + 60, 1300, 255);
    f.box->move(left + 1400, top, boxWidth, 330);
    // Tab order follows the fields, then Save, then Cancel.
    f.box->setTabIndex(tab++);
  }
  // After rows 0 to 2, row is 3, so the buttons' top is 200 + 3*400 + 150 = 1550.
  const int buttonsTop = kTop + row * kRowHeight + 150;
  comSave_->setCaption("  保存");
  comSave_->move(3400, buttonsTop, 1200, 400);
  comSave_->setTabIndex(tab++);
  comExit_->setCaption("  取消");
  comExit_->move(5000, buttonsTop, 1200, 400);
  comExit_->setTabIndex(tab++);
  comExit_->setCancel(true);  // Esc
  for (auto [icon, button, picture] : {std::tuple{saveIcon_, comSave_, "icon:save"},
                                       std::tuple{exitIcon_, comExit_, "icon:close"}}) {
    icon->setPicture(picture);
    icon->setBorderStyle(0);
    // Each icon lies 80 twips inside its button's left edge, over the blanks that start the
    // caption.
    icon->move(button->left() + 80, buttonsTop + 50, 300, 300);
    icon->setTabStop(false);
  }
  // The window ends 1000 twips below the buttons' top, so its height follows the number of rows.
  move(0, 0, 9700, buttonsTop + 1000);
}

}  // namespace quality
