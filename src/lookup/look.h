// Look shared by the lookup windows: light-cyan buttons with an icon laid
// over their left end, and OK on Enter in the list.
#pragma once

#include "ui/ui.h"

namespace lookup {

// Light cyan of the buttons and their icons.
inline constexpr ui::Colour kButtonColour = ui::rgb(0xC0, 0xFF, 0xFF);

// Places the button (1215 x 495) and its 240 x 240 icon on its left part;
// a click on the icon clicks the button.
void PlaceButton(ui::CommandButton& button, ui::PictureBox& icon, const char* caption, const char* picture, int left,
                 int top);

// OK on Enter (KeyPress 13) in the grid.
void WireList(ui::FlexGrid& grid, ui::CommandButton& ok);

}  // namespace lookup
