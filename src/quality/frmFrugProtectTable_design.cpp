// The window as designed.
#include "quality/frmFrugProtectTable.h"
#include "quality/protect_look.h"

namespace quality {

// Same frame as the list but wider. The grid fills the space under the 600-high toolbar, with one
// fixed heading row and one fixed number column.
void frmFrugProtectTable::design() {
  ListWindow(*this, "商品养护档案明细表", 11700, 7400);
  Toolbar1.move(0, 0, 11700, 600);
  Toolbar1.add("Print", "打印", ui::tbrDefault, "Print");
  Toolbar1.add("Exit", "退出", ui::tbrDefault, "Exit");
  mshResult.move(120, 720, 11400, 6200);
  mshResult.setFixedCols(1);
  mshResult.setFixedRows(1);
}

}  // namespace quality
