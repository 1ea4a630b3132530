// The password change and the operation-log windows, registered under their names.
#pragma once

namespace ui {
class WindowRegistry;
}

namespace admin {

// Registers frmPassWordSet, frmLog and frmLogShow.
void RegisterLogsWindows(ui::WindowRegistry& registry);

}  // namespace admin
