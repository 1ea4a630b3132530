/*
 * Carries out the destructive start of initialisation. After a yes/no question, one transaction
 * empties the listed business tables, resets every period's flag to 0, writes initialisation state
 * 1 and logs the start, moving the bar from 1 to 25. A database error resets the bar and reports
 * that nothing changed. Only after the commit is the button disabled and the menu state refreshed.
 */
#include "periods/frmInitData.h"

#include <array>
#include <string_view>
#include <utility>

#include "app/frmQuenzar.h"
#include "app/rights.h"
#include "app/sharedlog.h"
#include "app/wait.h"
#include "data/documenttotals.h"
#include "data/value.h"
#include "forms/look.h"
#include "forms/trap.h"
#include "periods/initdata.h"

namespace periods {

namespace {

// The business tables the start empties, with the progress value after each.
constexpr std::pair<const char*, int> kClearSteps[] = {
    {"Charge", 2},     {"ProtectFrug", 3}, {"log", 5},  {"PriceAdjust", 7}, {"FirstFactory", 9},
    {"FirstFrug", 11}, {"instore", 13},    {"pay", 16}, {"initcash", 19},
};

}  // namespace

frmInitData::frmInitData(ui::Session& s) : AppForm(s, "frmInitData") {
  Command1.onClick = [this] { run(); };
  Command2.onClick = [this] { unload(); };
  forms::OverlayButton(Picture5, Command1);
  forms::OverlayButton(Picture3, Command2);
}

void frmInitData::design() {
  setCaption("数据初始化窗口");
  setBorderStyle(ui::bsFixedSingle);
  setMinButton(false);
  setMaxButton(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 7200, 3900);
  proBar.move(120, 120, 6855, 300);
  placeNote({&Label1, &Label2, &Label3, &Label4, &Label5},
            {"1.系统初始化工作完成数据库的清理工作，将清除系统所有的采购入库",
             "单、采购退货单、药品销售单、销售退货单、药品溢损单、销售收款",
             "单、采购付款单以及所有产生的业务流水记录等演示数据，主要用于第",
             "一次使用本系统，需要清理一下系统中的演示数据。",
             "2.系统初始化完成后，方可进行会计期间设置，各种期初数据设置等。"},
            240, 600, 6600);
  placeButton(Command1, Picture5, "  初始化", "icon:ok", 1800, 2640);
  placeButton(Command2, Picture3, "  取消", "icon:cancel", 3960, 2640);
  Command2.setCancel(true);  // Esc
}

void frmInitData::run() {
  // A click that arrives while running_ is set returns at once.
  app::OperationGuard guard(running_);
  if (!guard) return;
  if (MsgBox("初始化将清除所有数据，确认初始化吗？[Y/N]", ui::vbYesNo, "提示") != ui::vbYes) return;
  // The bar's maximum of 25 is its last value: the clearing steps end at 19, then 22 and 25
  // follow.
  proBar.setMax(25);
  proBar.setValue(1);
  auto& c = ctx();
  try {
    data::Transaction tx(db());
    // Tables that do not exist are skipped, yet the bar still moves to each step's value.
    for (const auto& [table, progress] : kClearSteps) {
      // The ledger goes with its documents' totals at once, not line by line.
      if (std::string_view(table) == "instore") {
        data::EmptyLedgerAndTotals(db());
      } else if (TableExists(db(), table)) {
        db().exec(std::string("delete from ") + table);
      }
      proBar.setValue(progress);
    }
    // Runs in the same transaction, so a later failure leaves the flags as they were.
    db().exec("update TreasurerPeriod set flag=0");
    proBar.setValue(22);
    WriteInitState(db(), 1);
    proBar.setValue(25);
    app::WriteLog(db(), c.shared(), "开始数据初始化", "", std::string_view{}, std::string_view{}, "");
    // Nothing is kept until this commit, and the failure message below relies on that.
    tx.commit();
  } catch (const data::DbError&) {
    proBar.setValue(0);
    MsgBox("数据初始化失败,数据未作任何改动！", ui::vbCritical, "提示");
    return;
  }
  // The button is disabled only on success, so a failed run can be tried again.
  Command1.setEnabled(false);
  // Done: a menu refresh that cannot read the books is said in its own words.
  forms::RunTrapped(*this, [&c] { app::ApplyInitState(c); });
  MsgBox("系统初始化完成！", ui::vbInformation, "提示");
}

}  // namespace periods
