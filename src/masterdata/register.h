// The master-data windows, registered under their names.
#pragma once

namespace ui {
class WindowRegistry;
}

namespace masterdata {

// Registers frmProvider and frmUnit.
void RegisterWindows(ui::WindowRegistry& registry);

}  // namespace masterdata
