// The operator's rights on the main window's menus and toolbar, and the
// data-initialisation state on the initialisation items.
#pragma once

#include <string_view>

#include "app/context.h"

namespace app {

class frmQuenzar;

// Position pos (1-based) of the rights string holds "1".
bool RightGranted(std::string_view rights, int pos);
// Position pos holds "0" (a missing position is not refused here).
bool RightRefused(std::string_view rights, int pos);

// Shows or hides the governed menu items by OperRight and sets RightBelowCost.
// The administrator, or an empty rights string, keeps every item and gets "1".
void ApplyRights(frmQuenzar& main);

// The initialisation state of the initflag row, writing the row 0 when there
// is none (a save that starts the books calls it inside its transaction).
int InitState(data::DbConn& db);

// Reads the initialisation state (inserting the initflag row 0 when there is
// none) and the period flag, enables or disables the five initialisation
// items of the main window, and hides the four main toolbar buttons whose
// position holds "0" — in every state, for every operator. Without a loaded
// main window only the initflag row is seen to.
void ApplyInitState(AppContext& ctx);

}  // namespace app
