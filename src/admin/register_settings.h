// The settings dialog and its printer setup, registered under their names.
#pragma once

namespace ui {
class WindowRegistry;
}

namespace admin {

// Registers frmOtherSet and frmPrinterSetup.
void RegisterSettingsWindows(ui::WindowRegistry& registry);

}  // namespace admin
