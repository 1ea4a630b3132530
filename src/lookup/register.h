// The lookup windows of partners, goods and stock batches.
#pragma once

#include "ui/session.h"

namespace lookup {

// Registers the seven lookup windows under their names.
void RegisterWindows(ui::WindowRegistry& registry);

}  // namespace lookup
