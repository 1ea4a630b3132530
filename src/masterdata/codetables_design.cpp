// The code-table window as designed: the grid over a frame with four fields
// on the left and six buttons on the right.
#include "forms/look.h"
#include "masterdata/codetables.h"

namespace masterdata {

namespace {

// Labels sit 60 twips below the top of the field they name.
void place(ui::Label& l, const std::string& caption, int left, int top, int width, ui::Control* in) {
  forms::PlaceLabel(l, caption, left, top + 60, width, in);
}

void mark(ui::Label& l, int left, int top, ui::Control* in) {
  place(l, "*", left, top, 120, in);
  l.setForeColor(ui::rgb(255, 0, 0));
}

}  // namespace

void CodeTableForm::design() {
  setCaption(words_.caption);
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

  // Longer labels push the boxes right and make them narrower.
  const int shift = words_.labelShift;
  const int boxWidth = 1815 - shift;
  const int leftBox = 1200 + shift, rightBox = 4080 + shift;
  mark(Label7, 120, 240, &Frame1);
  place(Label2, std::string(words_.numberWord) + "：", 240, 240, leftBox - 240, &Frame1);
  mark(Label1, 120, 720, &Frame1);
  place(Label3, "拼音简码：", 240, 720, leftBox - 240, &Frame1);
  mark(Label6, 3120, 240, &Frame1);
  place(Label4, std::string(words_.nameWord) + "：", 3240, 240, rightBox - 3240, &Frame1);
  place(labNote, "备注：", 3480 + shift, 720, 600, &Frame1);
  struct Box {
    ui::TextBox* box;
    int left, top;
  };
  for (const Box& b : {Box{&txtTypeNumber, leftBox, 240}, Box{&txtPyJm, leftBox, 720},
                       Box{&txtTypeName, rightBox, 240}, Box{&txtNote, rightBox, 720}}) {
    b.box->move(b.left, b.top, boxWidth, 375);
    b.box->setContainer(&Frame1);
  }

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

}  // namespace masterdata
