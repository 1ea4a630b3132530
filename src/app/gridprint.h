// The generic grid printout: a list window sets GridPrintSource (the code of
// its grid), PrintTitle and GridPrintTime, then calls ShowGridPrintout.
#pragma once

#include <string>

namespace ui {
class FlexGrid;
}

namespace app {

class AppContext;

// Name of the window whose grid a print-source code (1 to 48) names; null
// for any other code. The grid is always the window's "mshResult".
const char* GridPrintWindow(int code);

// The grid that a print-source code (1 to 48) names, through the window
// registry (loading the window when it is not loaded); null when the code is
// unknown, its window is not registered or it has no grid "mshResult".
ui::FlexGrid* GridOfSource(AppContext& ctx, int code);

// Shows the printout of the grid named by ctx.GridPrintSource in the modal
// preview (layout actMshResult), with its "导出Excel表" tool. Returns when
// the preview is closed; shows nothing when the code names no grid.
void ShowGridPrintout(AppContext& ctx);

// What a list window's print command does: sets GridPrintSource, PrintTitle
// and GridPrintTime (empty: no statistics period), then ShowGridPrintout.
void PrintGrid(AppContext& ctx, int source, std::string title, std::string period = {});

}  // namespace app
