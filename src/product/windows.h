// Every window of the program, registered under its name.
#pragma once

namespace ui {
class WindowRegistry;
}
namespace app {
class LayoutRegistry;
}

namespace product {

// Registers the windows of every subsystem in the registry.
void RegisterWindows(ui::WindowRegistry& registry);

// Registers the printed layouts of every subsystem by name.
void RegisterLayouts(app::LayoutRegistry& layouts);

}  // namespace product
