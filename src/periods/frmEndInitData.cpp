/*
 * A fixed-size dialog that ends the initial-data phase. It reads the period flag and refuses if no
 * accounting period has been set, then asks for confirmation. In one transaction it writes init
 * state 2 and a log entry. After the commit it refreshes the menus from the new state and reports
 * success. It then disables the main menu's end-initialisation item and its own confirm button, so
 * the step cannot be started again from here. A failed read or write shows one message and commits
 * nothing.
 */
#include "periods/frmEndInitData.h"

#include <array>
#include <utility>

#include "app/frmQuenzar.h"
#include "app/rights.h"
#include "app/sharedlog.h"
#include "app/wait.h"
#include "data/value.h"
#include "forms/look.h"
#include "forms/trap.h"
#include "periods/initdata.h"

namespace periods {

frmEndInitData::frmEndInitData(ui::Session& s) : AppForm(s, "frmEndInitData") {
  // Command1 runs the whole end-of-initialisation sequence; Command2 only closes the window.
  Command1.onClick = [this] { run(); };
  Command2.onClick = [this] { unload(); };
  forms::OverlayButton(Picture4, Command1);
  forms::OverlayButton(Picture3, Command2);
}

void frmEndInitData::design() {
  setCaption("结束数据初始化 ");
  setBorderStyle(ui::bsFixedSingle);
  setMinButton(false);
  setMaxButton(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 6000, 3300);
  // The five note lines say that after this step the opening values can only be viewed.
  placeNote({&Label1, &Label2, &Label3, &Label4, &Label5},
            {"当所有期初值设置完成，核对无误后，应用此项", "功能，结束数据初始化后，所有期初值只能查看，",
             "不能做增加，修改或删除操作。", "期初值是指：1-药品期初值，2-应收帐款期初值", "3-应付帐款期初值"},
            360, 240, 5280);
  placeButton(Command1, Picture4, "    结束初始化", "icon:ok", 1200, 2160);
  placeButton(Command2, Picture3, "  取消", "icon:cancel", 3240, 2160);
  Command2.setCancel(true);  // Esc
}

namespace {
constexpr const char* kFailed = "结束数据初始化失败,数据未作任何改动！";
}

void frmEndInitData::run() {
  try {
    // If TreasurerPeriod has no row, PeriodFlag keeps its value, which is 0 on a first run, and
    // the check below then refuses.
    if (auto row = db().first("select flag from TreasurerPeriod")) PeriodFlag = static_cast<int>(value::Val(row->at(0)));
  } catch (const data::DbError&) {
    MsgBox(kFailed, ui::vbCritical, "提示");
    return;
  }
  // Flag 0 means the accounting period was never set up, so initialisation cannot be ended yet.
  if (PeriodFlag == 0) {
    MsgBox("会计期间尚未设置，不能作此项操作！", ui::vbCritical, "提示");
    return;
  }
  if (MsgBox("确认结束数据初期化吗?[Y/N]", ui::vbYesNo, "提示") != ui::vbYes) return;
  auto& c = ctx();
  try {
    // The state and the log entry share one transaction: if either write throws, commit is never
    // reached and kFailed is shown.
    data::Transaction tx(db());
    WriteInitState(db(), 2);
    app::WriteLog(db(), c.shared(), "结束数据初始化", "", std::string_view{}, std::string_view{}, "");
    tx.commit();
  } catch (const data::DbError&) {
    MsgBox(kFailed, ui::vbCritical, "提示");
    return;
  }
  // Done: a menu refresh that cannot read the books is said in its own words.
  forms::RunTrapped(*this, [&c] { app::ApplyInitState(c); });
  MsgBox("结束数据初始化完成！", ui::vbInformation, "提示");
  if (auto* item = app::MainMenuItem(c, "mnuEndDataInit")) item->setEnabled(false);
  Command1.setEnabled(false);
}

}  // namespace periods
