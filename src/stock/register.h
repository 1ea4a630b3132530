// The stock-control windows under the names the main window opens.
#pragma once

namespace ui {
class WindowRegistry;
}

namespace stock {

// Registers the stock query, stock detail, stock alarms, the
// purchase-sales-stock report and the price list.
void RegisterWindows(ui::WindowRegistry& registry);

}  // namespace stock
