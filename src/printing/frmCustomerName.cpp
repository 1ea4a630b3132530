/*
 * Runs the customer-name dialog. The constructor wires Command1's click, design lays out a fixed
 * dialog with no control box, Form_Load fills the box from PrintPartner, and the click handler
 * writes it back.
 */
#include "printing/frmCustomerName.h"

#include "data/value.h"

namespace printing {

frmCustomerName::frmCustomerName(ui::Session& session) : AppForm(session, "frmCustomerName") {
  Command1.onClick = [this] { Command1_Click(); };
}

void frmCustomerName::design() {
  setCaption("输入客户名称");
  setBorderStyle(ui::bsFixedDialog);
  setControlBox(false);
  setMinButton(false);
  setMaxButton(false);
  setShowInTaskbar(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 4680, 2130);

  Label1.move(240, 300, 1080, 255);
  Label1.setCaption("客户名称");
  Label1.setFont({"宋体", 10.5});
  Text1.move(1380, 240, 2940, 330);
  Text1.setText("");
  Command1.move(1680, 1020, 1215, 435);
  Command1.setCaption("确认");
  Command1.setDefault(true);
}

void frmCustomerName::Form_Load() { Text1.setText(ctx().PrintPartner); }

void frmCustomerName::Command1_Click() {
  // The name is trimmed, so surrounding spaces never print. An empty box stores an empty name.
  ctx().PrintPartner = value::Trim(Text1.text());
  unload();
}

}  // namespace printing
