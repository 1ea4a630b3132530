/*
 * Carries the books from the current period to the next. run refuses when NextPeriod gives nothing
 * for the current period, disables both buttons, and builds an eight-digit day from today's date
 * text. It then hands the day and a progress callback to CarryOver. On an exception the bar resets
 * and both buttons return. On success the session takes the new period label and only closing
 * stays enabled.
 */
#include "periods/frmTreasurerPeriodConvert.h"

#include <stdexcept>

#include "app/wait.h"
#include "periods/carryover.h"

namespace periods {

frmTreasurerPeriodConvert::frmTreasurerPeriodConvert(ui::Session& s) : AppForm(s, "frmTreasurerPeriodConvert") {
  Command1.onClick = [this] { run(); };
  Command2.onClick = [this] { unload(); };
  // The picture boxes sit over the buttons, so each one checks its own enabled state, which
  // setButtons keeps in step.
  Picture2.onClick = [this] {
    if (Picture2.enabled()) run();
  };
  Picture3.onClick = [this] {
    if (Picture3.enabled()) unload();
  };
}

void frmTreasurerPeriodConvert::design() {
  setCaption("会计期间结转");
  setBorderStyle(ui::bsFixedSingle);
  setMinButton(false);
  setMaxButton(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 5400, 2400);
  proBar.move(240, 480, 4815, 300);
  Command1.move(840, 1320, 1455, 435);
  Command1.setCaption("  结转");
  Picture2.move(960, 1410, 240, 240);
  Picture2.setBorderStyle(0);
  Picture2.setTabStop(false);
  Picture2.setPicture("icon:ok");
  Command2.move(3000, 1320, 1455, 435);
  Command2.setCaption("  取消");
  Command2.setCancel(true);  // Esc
  Picture3.move(3120, 1410, 240, 240);
  Picture3.setBorderStyle(0);
  Picture3.setTabStop(false);
  Picture3.setPicture("icon:cancel");
}

void frmTreasurerPeriodConvert::setButtons(bool carry, bool close) {
  Command1.setEnabled(carry);
  Picture2.setEnabled(carry);
  Command2.setEnabled(close);
  Picture3.setEnabled(close);
}

void frmTreasurerPeriodConvert::run() {
  app::OperationGuard guard(running_);
  if (!guard) return;
  auto& c = ctx();
  if (!NextPeriod(c.CurPeriod)) {
    MsgBox("会计期间尚未设置，不能作此项操作！", ui::vbCritical, "提示");
    return;
  }
  setButtons(false, false);
  proBar.setMax(20);
  proBar.setValue(0);
  const auto now = desktop().now();
  // Takes characters 0–3, 5–6 and 8–9 of the date text, so a yyyy-mm-dd text becomes yyyymmdd.
  const std::string day = now.dateText().substr(0, 4) + now.dateText().substr(5, 2) + now.dateText().substr(8, 2);
  Period next;
  try {
    // One transaction: no events are run until it has ended, so the busy
    // pointer and the bar (drawn as it moves) show it at work.
    const app::BusyPointer busy(desktop());
    next = CarryOver(db(), c.CurPeriod, day, [this](int step) { proBar.setValue(step); });
  } catch (const std::exception&) {
    proBar.setValue(0);
    setButtons(true, true);
    MsgBox("数据结转失败,数据未作任何改动！", ui::vbCritical, "提示");
    return;
  }
  // Set only after CarryOver returns, so a failure leaves CurPeriod unchanged.
  c.CurPeriod = next.label;
  desktop().doEvents();
  // Events run just above may have closed the window, hence the loaded() check before touching the
  // bar.
  if (loaded()) proBar.setValue(20);
  MsgBox("数据结转完成,现在系统工作在[" + next.label + "]", ui::vbInformation, "提示");
  // Carrying stays disabled after a success, so each opening of the window carries at most once.
  setButtons(false, true);
}

}  // namespace periods
