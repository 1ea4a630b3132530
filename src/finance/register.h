// The charge windows, registered under their names.
#pragma once

namespace ui {
class WindowRegistry;
}

namespace finance {

// Registers frmChargeList, frmChargeListAdd, frmChargeListQuery, frmChargeStats
// and the balance windows (frmGetMoneyQuery, frmReturnMoneyList, frmFeeList).
void RegisterWindows(ui::WindowRegistry& registry);

}  // namespace finance
