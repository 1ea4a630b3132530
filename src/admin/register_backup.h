// The backup and database maintenance windows.
#pragma once

namespace ui {
class WindowRegistry;
}

namespace admin {

// Registers frmCopyData, frmDataRepair and frmUpdate under their names.
void RegisterBackupWindows(ui::WindowRegistry& registry);

}  // namespace admin
