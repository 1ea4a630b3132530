// The statistics windows, under the names the main menu opens.
#pragma once

namespace ui {
class WindowRegistry;
}

namespace stats {

// frmSingleFrugStockUp, frmSell, frmFrugPurchaseStats, frmProviderStats,
// frmSingleStats, frmClassStats, frmSellStats, frmFrugList.
void RegisterWindows(ui::WindowRegistry& registry);

}  // namespace stats
