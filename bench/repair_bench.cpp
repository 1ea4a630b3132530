// The data repair window's wait: the click on 开始维护 until "数据库维护完毕!!!",
// every maintained index dropped and made again and the documents' totals
// rebuilt from the ledger, each table in its own commit. The books come out
// as they went in, so every run repairs the same scratch copy.
#include "admin/frmDataRepair.h"
#include "bench/ops.h"

namespace bench {

std::vector<Op> RepairOps() {
  Op op{"data_repair_window", nullptr, [](Env& e) {
          auto& w = e.ctx().forms().instance<admin::frmDataRepair>("frmDataRepair");
          e.desk().expectMsgBox("数据库维护完毕!!!", "提示", ui::vbInformation);
          e.drv().click(w.Command1);
        }};
  // A finished run leaves 开始维护 off until the window opens again.
  op.before = [](Env& e) { e.openMenu("mnuDataRepair"); };
  op.after = [](Env& e) { e.ctx().forms().unload("frmDataRepair"); };
  op.ownTransaction = true;
  op.commits = true;
  return {op};
}

}  // namespace bench
