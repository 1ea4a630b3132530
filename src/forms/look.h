// The look every list window shares.
#pragma once

#include "ui/ui.h"

namespace forms {

// Back colour of a list's heading row: red 208.
inline constexpr ui::Colour kHeadingColour = ui::rgb(208, 0, 0);

// Paints every cell of row 0, the fixed column too: the heading colour
// behind text in the window colour.
void PaintHeadingRow(ui::FlexGrid& grid);

}  // namespace forms
