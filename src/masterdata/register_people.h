// The customers, salesmen and staff windows, registered under their names.
#pragma once

namespace ui {
class WindowRegistry;
}

namespace masterdata {

// Registers frmCustomer, frmSeller and frmService.
void RegisterPeopleWindows(ui::WindowRegistry& registry);

}  // namespace masterdata
