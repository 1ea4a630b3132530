// The window as designed.
#include "quality/frmFrugProtectList.h"
#include "quality/protect_look.h"

namespace quality {

// Lays out the list. The toolbar spans the full width, the grid sits below it, and a red hint
// under the grid asks for a double-click to open a row's details.
void frmFrugProtectList::design() {
  ListWindow(*this, "商品养护表", 9900, 7400);
  Toolbar1.move(0, 0, 9900, 600);
  Toolbar1.add("Print", "打印", ui::tbrDefault, "Print");
  Toolbar1.add("Exit", "退出", ui::tbrDefault, "Exit");
  mshResult.move(120, 720, 9600, 5900);
  mshResult.setFixedCols(1);
  mshResult.setFixedRows(1);
  Label1.setCaption("双击查看具体商品养护信息");
  Label1.setTransparent(true);
  Label1.setForeColor(ui::rgb(255, 0, 0));
  Label1.move(120, 6700, 3000, 255);
}

}  // namespace quality
