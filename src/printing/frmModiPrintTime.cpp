/*
 * Runs the print-date dialog. Form_Load fills the box with the current date and time. Confirming
 * stores the edited text in PrintDate, where PrintDateA and PrintDateB pick it up; cancelling
 * clears it.
 */
#include "printing/frmModiPrintTime.h"

#include "data/value.h"
#include "ui/desktop.h"

namespace printing {

frmModiPrintTime::frmModiPrintTime(ui::Session& session) : AppForm(session, "frmModiPrintTime") {
  Command1.onClick = [this] { Command1_Click(); };
  Command2.onClick = [this] { Command2_Click(); };
}

void frmModiPrintTime::design() {
  setCaption("打印日期");
  setControlBox(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 3405, 1950);
  const ui::Font font{"宋体", 10.5};
  setFont(font);

  Label1.move(120, 120, 2400, 300);
  Label1.setCaption("当前打印时间");
  Label1.setFont(font);
  Label1.setFontBold(true);
  Text1.move(120, 480, 3135, 495);
  Text1.setFont(font);
  Text1.setText("");
  Command1.move(720, 1200, 1215, 495);
  Command1.setCaption("确认");
  Command1.setDefault(true);  // Enter in the date box confirms
  Command1.setFont(font);
  Command2.move(2040, 1200, 1215, 495);
  Command2.setCaption("取消");
  Command2.setCancel(true);  // Esc
  Command2.setFont(font);
}

void frmModiPrintTime::Form_Load() {
  const ui::DateTime now = ctx().desktop().now();
  Text1.setText(now.dateText() + " " + now.timeText());
}

void frmModiPrintTime::Command1_Click() {
  // The prefix is stored with the value. PrintDateA returns it whole, and PrintDateB cuts it at
  // the first space.
  ctx().PrintDate = "打印日期:" + value::Trim(Text1.text());
  unload();
}

void frmModiPrintTime::Command2_Click() {
  // An empty PrintDate makes the layouts print the current date again.
  ctx().PrintDate.clear();
  unload();
}

}  // namespace printing
