// The goods maintenance windows' common frame.
#pragma once

#include "ui/ui.h"

namespace quality {

// Fixed single border, no min/max buttons, centred, at the given size.
void ListWindow(ui::Form& f, const char* caption, int width, int height);

}  // namespace quality
