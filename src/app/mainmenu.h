// The main window's menu definition and its one dispatch table: every item
// in design order with its caption, parent, picture, rights position and
// what a click does (administrator guard, password prompt, unloads and mode
// values, the window shown modally or modelessly).
#pragma once

#include <span>
#include <string_view>

#include "app/context.h"
#include "ui/constants.h"

namespace app {

class frmQuenzar;

// Document windows that can be restarted without their unsaved-changes
// question derive from this (frmStoreUpListAdd, frmZpListAdd): the menus set
// ModifyFlag to 0 before unloading them.
struct HasModifyFlag {
  virtual ~HasModifyFlag() = default;
  int ModifyFlag = 0;
};

enum class Guard {
  None,
  Admin,          // only "管理员"
  AdminPassword,  // only "管理员", then the administrator prompt
};

// What a click does, in this order: guard, confirm, prepare, show window.
struct MenuCommand {
  const char* window = nullptr;  // the window shown; null: none
  ui::ShowMode show = ui::Modal;
  Guard guard = Guard::None;
  const char* refusal = nullptr;                 // wrong administrator password
  bool (*confirm)(AppContext&) = nullptr;        // a question; false stops
  void (*prepare)(AppContext&) = nullptr;        // unloads and mode values
  void (*action)(frmQuenzar&) = nullptr;         // in place of a window
};

struct MenuDef {
  const char* name;
  const char* parent;   // null for a top-level menu
  const char* caption;  // "-" for a separator
  int picture = 0;      // MenuBmpList picture, 0 none
  int right = 0;        // rights position governing it, 0 none
  MenuCommand cmd{};
  bool hidden = false;  // hidden and disabled in the design, never shown
};

// Every menu entry of the main window in design order (top-level menus and
// separators included): entry k has command identifier k + 1.
std::span<const MenuDef> MainMenu();
// The entry by name, or null.
const MenuDef* FindMenuDef(std::string_view name);

// A toolbar button: key, caption, picture key, style and the menu item whose
// command it runs (null: its own action).
struct ToolDef {
  const char* key;
  const char* caption;
  const char* image;
  int style;
  const char* item;
  int right;  // rights position that hides it, 0 none
};
std::span<const ToolDef> MainToolbar();

// The item can act: its window is registered (an item that shows no window
// always can, a design-hidden one never).
bool CommandAvailable(AppContext& ctx, const MenuDef& def);

// Runs the command of an entry from the main window.
void RunMenuCommand(frmQuenzar& main, const MenuDef& def);

// Sets ModifyFlag of a document window to 0 and unloads it (no question).
void RestartDocumentWindow(AppContext& ctx, const char* name);

}  // namespace app
