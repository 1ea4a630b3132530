// What the sales and purchase per-period totals windows share.
#pragma once

#include "ui/ui.h"

namespace stats {

// The totals windows' frame and grid as designed.
void DesignWindow(ui::Form& f, const char* caption);
void DesignGrid(ui::FlexGrid& grid);

}  // namespace stats
