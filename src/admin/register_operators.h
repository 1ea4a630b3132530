// Registers the operator and rights windows under the names the menus use.
#pragma once

#include "ui/session.h"

namespace admin {

// frmOperManSet, frmOperRight and frmOperRightSet.
void RegisterOperatorWindows(ui::WindowRegistry& registry);

}  // namespace admin
