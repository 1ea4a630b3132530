// The receipt window as designed: title, customer, date, number and maker
// on top, the line fields in a frame, the grid, the total and the buttons.
#include "finance/frmKsj.h"
#include "forms/look.h"


namespace finance {

void frmKsj::design() {
  setCaption("开收据");
  setBorderStyle(ui::bsFixedSingle);
  // Without a control box, the window is left only through the Exit button, whose leave() asks
  // about unsaved lines.
  setControlBox(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 10200, 7800);

  txtTitle.move(2400, 120, 5400, 450);
  txtTitle.setAlignment(ui::vbCenter);
  forms::PlaceLabel(Label1, "客户名称：", 240, 780, 1000, nullptr);
  Combo1.move(1240, 720, 3600, 330);
  // Typed customer names are accepted too; saving only requires the name to be non-blank.
  Combo1.setStyle(ui::cbDropDownCombo);
  labRq.move(5100, 780, 2300, 255);
  labBh.move(240, 1200, 4200, 255);
  labZdr.move(5100, 1200, 2600, 255);

  Frame1.setCaption("");
  Frame1.move(120, 1560, 9960, 1500);
  forms::PlaceLabel(Label2, "品名：", 120, 300, 600, &Frame1);
  forms::PlaceLabel(Label3, "数量：", 3480, 300, 600, &Frame1);
  forms::PlaceLabel(Label4, "单价：", 5520, 300, 600, &Frame1);
  forms::PlaceLabel(Label5, "摘要：", 120, 840, 600, &Frame1);
  forms::PlaceLabel(Label6, "金额：", 5520, 840, 600, &Frame1);
  txtPm.move(720, 240, 2640, 330);
  txtSl.move(4080, 240, 1320, 330);
  txtDj.move(6120, 240, 1320, 330);
  txtZy.move(720, 780, 4680, 330);
  txtJe.move(6120, 780, 1320, 330);
  // The amount is only ever written by refreshAmount, from quantity times price.
  txtJe.setLocked(true);
  txtJe.setBackColor(forms::kLockedColour);
  Command3.setCaption("添加");
  Command3.move(7800, 220, 1000, 375);
  Command4.setCaption("删除");
  Command4.move(7800, 760, 1000, 375);
  // These controls move into Frame1, so their positions above are measured inside the frame, like
  // the labels placed with &Frame1.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&txtPm, &txtSl, &txtDj, &txtZy, &txtJe, &Command3,
                                                             &Command4})
    c->setContainer(&Frame1);

  mshResult.move(120, 3180, 9960, 3000);
  mshResult.setFixedRows(1);
  // The fixed column holds the serial numbers showTotal writes. Row 0 holds the headings from
  // setGridHeadings.
  mshResult.setFixedCols(1);
  mshResult.setSelectionMode(ui::flexSelectionByRow);

  forms::PlaceLabel(Label7, "合计金额：", 240, 6360, 1000, nullptr);
  txtHj.move(1240, 6300, 5400, 330);
  // Read-only; showTotal writes the total in capitals and figures here.
  txtHj.setLocked(true);
  txtHj.setBackColor(forms::kLockedColour);
  Command1.setCaption("保存收据");
  Command1.move(6840, 6840, 1000, 450);
  Command5.setCaption("打印收据");
  Command5.move(7920, 6840, 1000, 450);
  Command2.setCaption("退出");
  Command2.setCancel(true);  // Esc
  Command2.move(9000, 6840, 1000, 450);
}

}  // namespace finance
