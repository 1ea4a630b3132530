/*
 * Shared layout of the per-period totals windows: a fixed, centred 11400×7600 window, and a grid
 * with one fixed heading row and column.
 */
#include "stats/periodtotals.h"

namespace stats {

void DesignWindow(ui::Form& f, const char* caption) {
  f.setCaption(caption);
  f.setBorderStyle(ui::bsFixedSingle);
  f.setMaxButton(false);
  f.setShowInTaskbar(false);
  f.setStartUpPosition(ui::spCenterScreen);
  f.move(0, 0, 11400, 7600);
}

void DesignGrid(ui::FlexGrid& grid) {
  grid.move(120, 1260, 11100, 5900);
  grid.setFixedRows(1);
  grid.setFixedCols(1);
}

}  // namespace stats
