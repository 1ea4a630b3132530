// The code-table and warehouse windows, registered under their names.
#pragma once

namespace ui {
class WindowRegistry;
}

namespace masterdata {

// Registers frmFrugType, frmFrugJx, frmFrugComputation and frmStockName.
void RegisterCodeWindows(ui::WindowRegistry& registry);

}  // namespace masterdata
