// The windows of data initialisation and accounting periods.
#pragma once

namespace ui {
class WindowRegistry;
}

namespace periods {

// Registers frmInitData, frmEndInitData, frmTreasurerPeriod,
// frmTreasurerPeriodConvert, frmTreasurerPeriodState, the opening stock
// list and entry and the opening balance list and entry.
void RegisterWindows(ui::WindowRegistry& registry);

}  // namespace periods
