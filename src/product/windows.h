// Every window of the program, registered under its name.
#pragma once

namespace ui {
class WindowRegistry;
}

namespace product {

// Registers the windows of every subsystem in the registry.
void RegisterWindows(ui::WindowRegistry& registry);

}  // namespace product
