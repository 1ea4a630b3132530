// The stock-control windows under the names the main window opens.
#pragma once

namespace ui {
class WindowRegistry;
}

namespace stock {

// Registers the stock query, stock detail, stock alarms, the
// purchase-sales-stock report, the price list and the loss and overflow
// document.
void RegisterWindows(ui::WindowRegistry& registry);

}  // namespace stock
