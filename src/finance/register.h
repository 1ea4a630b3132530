// The charge windows, registered under their names.
#pragma once

namespace ui {
class WindowRegistry;
}

namespace finance {

// Registers frmChargeList, frmChargeListAdd, frmChargeListQuery, frmChargeStats
// the balance windows (frmGetMoneyQuery, frmReturnMoneyList, frmFeeList) and
// the receipt windows (frmKsj, frmModiSj, frmSjQuery, frmSjList).
void RegisterWindows(ui::WindowRegistry& registry);

}  // namespace finance
