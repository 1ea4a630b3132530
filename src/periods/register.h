// The windows of data initialisation and accounting periods.
#pragma once

namespace ui {
class WindowRegistry;
}

namespace periods {

// Registers frmInitData, frmEndInitData, frmTreasurerPeriod,
// frmTreasurerPeriodConvert and frmTreasurerPeriodState.
void RegisterWindows(ui::WindowRegistry& registry);

}  // namespace periods
