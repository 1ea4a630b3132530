// The charge-items window as designed: the grid over a frame holding the
// three fields on the left and six buttons on the right.
#include "finance/frmChargeList.h"
#include "forms/look.h"

namespace finance {

namespace {

// Every label sits 60 below the given top, so it lines up with a text box placed at that top.
void place(ui::Label& l, const std::string& caption, int left, int top, int width, ui::Control* in) {
  forms::PlaceLabel(l, caption, left, top + 60, width, in);
}

// A red asterisk before a required field. It marks the number and the name, which validate refuses
// when empty.
void mark(ui::Label& l, int left, int top, ui::Control* in) {
  place(l, "*", left, top, 120, in);
  l.setForeColor(ui::rgb(255, 0, 0));
}

}  // namespace

void frmChargeList::design() {
  setCaption("费用项目信息");
  setBorderStyle(ui::bsFixedSingle);
  setMaxButton(false);
  setMinButton(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 8145, 6210);

  mshResult.move(120, 120, 7935, 4575);
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);
  mshResult.setSelectionMode(ui::flexSelectionByRow);
  Frame1.setCaption("");
  Frame1.move(120, 4680, 7935, 1455);

  // All positions from here on are inside Frame1, the container each control is given.
  mark(Label7, 120, 240, &Frame1);
  place(Label2, "费用编号：", 240, 240, 960, &Frame1);
  mark(Label6, 3120, 240, &Frame1);
  place(Label4, "费用名称：", 3240, 240, 900, &Frame1);
  place(labNote, "备注：", 240, 720, 960, &Frame1);
  // Boxes at top 240 line up with the labels placed at 240, which end up at 300.
  txtTypeNumber.move(1200, 240, 1815, 375);
  txtTypeName.move(4140, 240, 1755, 375);
  txtNote.move(1200, 720, 4695, 375);
  for (auto* box : {&txtTypeNumber, &txtTypeName, &txtNote}) box->setContainer(&Frame1);

  // Three rows of paired buttons at left 6000 and 6960 and tops 240, 600 and 960, each with its
  // picture and icon.
  const forms::CodeTableButton buttons[] = {
      {&comAdd, &Picture1, "  新增", "icon:add", 6000, 240, 240, 40},
      {&comDelete, &Picture2, "  删除", "icon:delete", 6960, 240, 240, 40},
      {&comModify, &Picture3, "  修改", "icon:modify", 6000, 600, 240, 40},
      {&comSave, &Picture4, "  保存", "icon:save", 6960, 600, 240, 40},
      {&Command1, &Picture5, "  打印", "icon:print", 6000, 960, 210, 40},
      {&Command2, &Picture6, "  退出", "icon:close", 6960, 960, 180, 80},
  };
  for (const auto& b : buttons) forms::PlaceCodeTableButton(b, Frame1);
  Command2.setCancel(true);  // Esc
}

}  // namespace finance
