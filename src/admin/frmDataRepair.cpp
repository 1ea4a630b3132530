#include "admin/frmDataRepair.h"

#include "admin/frmDataRepair_list.h"
#include "app/wait.h"
#include "data/documenttotals.h"

namespace admin {

frmDataRepair::frmDataRepair(ui::Session& s) : AppForm(s, "frmDataRepair") {
  Command1.onClick = [this] { maintain(); };
  Command2.onClick = [this] { unload(); };
}

void frmDataRepair::design() {
  setCaption("数据库维护");
  setBorderStyle(ui::bsFixedSingle);
  setControlBox(false);
  setMinButton(false);
  setMaxButton(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 5040, 4320);
  static const char* const kCaptions[] = {"1.进销存台帐表", "2.费用表",       "3.进销存台帐表", "4.财务表",
                                          "5.操作日志表",   "6.客户供应商表", "7.药品基本信息表"};
  for (int i = 0; i < 7; ++i) {
    auto& label = Label1.add(i);
    label.move(600, 240 + i * 360, 3600, 255);
    label.setCaption(kCaptions[i]);
  }
  proBar.move(240, 2880, 4440, 255);
  Command1.move(720, 3360, 1455, 435);
  Command1.setCaption("开始维护");
  Command2.move(2760, 3360, 1455, 435);
  Command2.setCaption("退出");
  Command2.setCancel(true);  // Esc
}

void frmDataRepair::maintain() {
  app::OperationGuard guard(running_);
  if (!guard) return;
  Command1.setEnabled(false);
  Command2.setEnabled(false);
  proBar.setMax(23);
  proBar.setValue(1);
  desktop().doEvents();
  // One step before each create on the first five tables: 11 + 4 + 2 + 3 + 2 = 22.
  int steps = 0;
  RebuildIndexes(
      ctx(),
      [&](const std::string&, const std::string&) {
        if (steps < 22) {
          ++steps;
          proBar.setValue(proBar.value() + 1);
        }
      },
      [this] { desktop().doEvents(); });
  {
    // The documents' totals made again from the ledger, whatever became of
    // them: one transaction of some seconds at five years of books. A
    // failure leaves them as they were, as a failed index is skipped.
    app::BusyPointer busy(desktop());
    try {
      data::RebuildDocumentTotals(db());
    } catch (const data::DbError&) {
    }
  }
  proBar.setValue(23);
  MsgBox("数据库维护完毕!!!", ui::vbInformation, "提示");
  Command2.setEnabled(true);
}

}  // namespace admin
