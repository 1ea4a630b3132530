/*
 * Runs the print-choice dialog. Two check boxes pick the sales document, the stock-out document or
 * both, and the buttons leave the choice in PrintChoice for the caller to read after the dialog
 * closes.
 */
#include "printing/frmPrintSelect.h"

namespace printing {

frmPrintSelect::frmPrintSelect(ui::Session& session) : AppForm(session, "frmPrintSelect") {
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
}

void frmPrintSelect::design() {
  setCaption("报表打印选择");
  setControlBox(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 4185, 2415);
  const ui::Font font{"宋体", 10.5};
  setFont(font);

  Check1.move(1200, 240, 1935, 495);
  Check1.setCaption("打印销售单");
  Check1.setValue(ui::vbUnchecked);
  Check2.move(1200, 720, 1815, 495);
  Check2.setCaption("打印出库单");
  Check2.setValue(ui::vbUnchecked);
  Command1.move(960, 1680, 1215, 495);
  Command1.setCaption("打印");
  Command1.setDefault(true);  // Enter
  Command2.move(2280, 1680, 1215, 495);
  Command2.setCaption("退出");
  Command2.setCancel(true);  // Esc
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Check1, &Check2, &Command1, &Command2}) c->setFont(font);
}

void frmPrintSelect::Command1_Click() {
  const bool sales = Check1.checked();
  const bool stockOut = Check2.checked();
  // With neither box checked the dialog stays open and PrintChoice is left unchanged.
  if (!sales && !stockOut) {
    MsgBox("请选择打印报表!", ui::vbInformation, "提示");
    return;
  }
  // Both give 3, sales alone 1, and stock-out alone 2.
  ctx().PrintChoice = sales && stockOut ? 3 : sales ? 1 : 2;
  unload();
}

void frmPrintSelect::Command2_Click() {
  // 0 tells the caller to print nothing.
  ctx().PrintChoice = 0;
  unload();
}

}  // namespace printing
