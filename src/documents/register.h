// Registers the stock-document windows.
#pragma once

namespace ui {
class WindowRegistry;
}

namespace documents {

// frmStoreUpListIn (purchase receipt), frmStoreUpListOut (sale) and
// frmStoreUpListAdd (returns and modifications, kind from ListMode).
void RegisterWindows(ui::WindowRegistry& registry);

}  // namespace documents
