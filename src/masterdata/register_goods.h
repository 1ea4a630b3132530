// The goods window, registered under its name.
#pragma once

namespace ui {
class WindowRegistry;
}

namespace masterdata {

// Registers frmFrug.
void RegisterGoodsWindows(ui::WindowRegistry& registry);

}  // namespace masterdata
