#include "forms/look.h"

namespace forms {

void PaintHeadingRow(ui::FlexGrid& grid) {
  if (grid.rows() < 1) return;
  for (int c = 0; c < grid.cols(); ++c) {
    grid.setCellBackColorAt(0, c, kHeadingColour);
    grid.setCellForeColorAt(0, c, ui::vbWindowBackground);
  }
}

}  // namespace forms
