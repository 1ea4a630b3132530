// The generic grid printout: a list window sets GridPrintSource (the code of
// its grid), PrintTitle and GridPrintTime, then calls ShowGridPrintout.
#pragma once

namespace ui {
class FlexGrid;
}

namespace app {

class AppContext;

// The grid that a print-source code (1 to 48) names, through the window
// registry; null when the code is unknown or its window is not built.
ui::FlexGrid* GridOfSource(AppContext& ctx, int code);

// Shows the printout of the grid named by ctx.GridPrintSource in the modal
// preview (layout actMshResult), with its "导出Excel表" tool.
void ShowGridPrintout(AppContext& ctx);

}  // namespace app
