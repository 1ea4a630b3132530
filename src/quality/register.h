// The quality windows, registered under the names the menus open.
#pragma once

namespace ui {
class WindowRegistry;
}

namespace quality {

// Registers frmBatchNumberIndate, frmFirstFactory, frmFirstFactoryAdd,
// frmFirstFrug, frmFirstFrugAdd, frmFrugProtect, frmFrugProtectList,
// frmFrugProtectTable and the registers frmFrugStockUpCheck with
// frmFrugStockCheckWindow.
void RegisterWindows(ui::WindowRegistry& registry);

}  // namespace quality
