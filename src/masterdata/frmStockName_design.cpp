// The warehouses window as designed: the grid over a frame with the name and
// note on the left and five buttons on the right; no print button.
#include "forms/look.h"
#include "masterdata/frmStockName.h"

namespace masterdata {

namespace {

// Labels sit 60 twips below the top of the field they name.
void place(ui::Label& l, const std::string& caption, int left, int top, int width, ui::Control* in) {
  forms::PlaceLabel(l, caption, left, top + 60, width, in);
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

  place(Label1, "*", 60, 240, 120, &Frame1);
  Label1.setForeColor(ui::rgb(255, 0, 0));
  place(Label4, "仓库名称：", 180, 240, 900, &Frame1);
  place(labNote, "备注：", 480, 720, 600, &Frame1);
  txtStockName.move(1080, 240, 2775, 375);
  txtStockName.setContainer(&Frame1);
  txtNote.move(1080, 720, 2775, 375);
  txtNote.setContainer(&Frame1);

  const forms::CodeTableButton buttons[] = {
      {&comAdd, &Picture1, "  新增", "icon:add", 4200, 240, 240, 45},
      {&comDelete, &Picture2, "  删除", "icon:delete", 5160, 240, 240, 45},
      {&comModify, &Picture3, "  修改", "icon:modify", 4200, 600, 240, 45},
      {&comSave, &Picture4, "  保存", "icon:save", 5160, 600, 240, 45},
      {&Command2, &Picture6, "  退出", "icon:close", 4200, 960, 180, 75},
  };
  for (const auto& b : buttons) forms::PlaceCodeTableButton(b, Frame1);
  Command2.setCancel(true);  // Esc
}

}  // namespace masterdata
