// The loss and overflow document as designed: toolbar, title, header line,
// reason, the 24-column line grid with its cell editor, and the mode's note.
#include "stock/frmFrugLoss.h"

namespace stock {

namespace {

// Captions a transparent label at the given spot with the standard height of 255.
void Place(ui::Label& l, const char* caption, int x, int y, int w) {
  l.setCaption(caption);
  l.setTransparent(true);
  l.move(x, y, w, 255);
}

}  // namespace

void frmFrugLoss::design() {
  setCaption("商品溢损单");
  setBorderStyle(ui::bsFixedSingle);
  setMinButton(false);
  setMaxButton(false);
  setShowInTaskbar(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 11700, 7800);

  Toolbar1.move(0, 0, 11700, 600);
  // These keys are what toolbarClicked compares; a key changed here would match no branch there.
  Toolbar1.add("NewAdd", "新增", ui::tbrDefault, "NewAdd").setToolTipText("新溢损增单");
  Toolbar1.add("Save", "保存", ui::tbrDefault, "Save").setToolTipText("保存溢损单");
  Toolbar1.add("", "", ui::tbrSeparator);
  Toolbar1.add("Add", "增明细", ui::tbrDefault, "Add").setToolTipText("添加药品明细");
  Toolbar1.add("Del", "删明细", ui::tbrDefault, "Del").setToolTipText("删除药品明细");
  Toolbar1.add("", "", ui::tbrSeparator);
  Toolbar1.add("Print", "打印", ui::tbrDefault, "Print").setToolTipText("打印溢损单");
  Toolbar1.add("", "", ui::tbrSeparator);
  Toolbar1.add("Exit", "退出", ui::tbrDefault, "Exit").setToolTipText("返回主菜单");

  // Form_Load replaces this caption with the mode's title.
  LabTitle.setCaption("商品溢损单");
  LabTitle.setAlignment(ui::vbCenter);
  LabTitle.setFontSize(16);
  LabTitle.setFontBold(true);
  LabTitle.setTransparent(true);
  LabTitle.move(3600, 720, 4500, 420);

  Place(labDate, "日期：", 240, 1320, 600);
  LabRq.move(840, 1320, 1400, 255);
  Place(Label2, "制单：", 3600, 1320, 600);
  labMakeList.move(4200, 1320, 1600, 255);
  Place(Label3, "单据号：", 7200, 1320, 900);
  labListNumber.move(8100, 1320, 2400, 255);
  // These hold values: the date and operator set at load, the document number after saving.
  for (ui::Label* l : {&LabRq, &labMakeList, &labListNumber}) l->setTransparent(true);

  Place(labProviderIndex, "溢损原因:", 240, 1800, 1000);
  txtAddDesReason.move(1260, 1740, 9900, 330);
  // The red star marks the reason as required; SaveList refuses an empty one.
  Label10.setCaption("*");
  Label10.setForeColor(ui::rgb(255, 0, 0));
  Label10.setTransparent(true);
  Label10.move(11220, 1800, 200, 255);

  mshResult.move(120, 2280, 11400, 4680);
  // 24 columns of which SetGridWidths shows only the first 11; two rows give the heading and one
  // empty line.
  mshResult.setCols(losscol::Count);
  mshResult.setRows(2);
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);

  // The editor stays hidden until a cell is clicked.
  Text1.setVisible(false);

  // Label4's caption, the sign note of the mode, is set in Form_Load.
  Label4.setForeColor(ui::rgb(255, 0, 0));
  Label4.setTransparent(true);
  Label4.move(240, 7080, 6000, 255);
}

}  // namespace stock
