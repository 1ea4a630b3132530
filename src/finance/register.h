// The charge windows, registered under their names.
#pragma once

namespace ui {
class WindowRegistry;
}

namespace finance {

// Registers frmChargeList, frmChargeListAdd, frmChargeListQuery and frmChargeStats.
void RegisterWindows(ui::WindowRegistry& registry);

}  // namespace finance
