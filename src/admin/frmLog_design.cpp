// The log list as designed: dates and filters above the grid, toolbar on top.
#include "admin/frmLog.h"

namespace admin {

// Fixed-size layout; every control is placed at absolute twips, so moving one means checking its
// neighbours.
void frmLog::design() {
  setCaption("操作日志查询");
  setBorderStyle(ui::bsFixedSingle);
  setMaxButton(false);
  setShowInTaskbar(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 11700, 7800);

  Toolbar1.move(0, 0, 11700, 600);
  Toolbar1.add("Print", "打印");
  Toolbar1.add("Exit", "退出");

  // Four captions 2600 apart at x = 120, 2720, 5320 and 7920; each picker or combo starts 1000
  // right of its caption (1120, 3720, 6320, 8920).
  const std::pair<ui::Label*, const char*> labels[] = {
      {&Label1, "起始日期："}, {&Label2, "结束日期："}, {&Label3, "操作模块："}, {&Label4, "操作内容："}};
  int x = 120;
  for (const auto& [label, caption] : labels) {
    label->setCaption(caption);
    label->setTransparent(true);
    label->move(x, 810, 1000, 255);
    x += 2600;
  }
  dtpStart.move(1120, 750, 1500, 330);
  dtpEnd.move(3720, 750, 1500, 330);
  // Drop-down lists allow only listed values, "全部" or a logged one, which QueryLog compares
  // exactly.
  for (auto* combo : {&Combo1, &comContent}) combo->setStyle(ui::cbDropDownList);
  Combo1.move(6320, 750, 1500, 330);
  comContent.move(8920, 750, 1000, 330);

  Command1.setCaption("  查询");
  Command1.move(10080, 720, 1320, 400);
  // Picture2 lies over the button's left end, under the spaces of its caption; its click presses
  // Command1 only while that is enabled.
  Picture2.setPicture("icon:ok");
  Picture2.setBorderStyle(0);
  Picture2.move(10160, 760, 300, 300);
  Picture2.setTabStop(false);

  mshResult.move(120, 1260, 11400, 5700);
  mshResult.setFixedCols(1);
  mshResult.setFixedRows(1);

  Label5.setCaption("双击查看详细数据");
  Label5.setTransparent(true);
  Label5.setForeColor(ui::rgb(255, 0, 0));
  Label5.move(120, 7080, 3000, 255);
}

}  // namespace admin
