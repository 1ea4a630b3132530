// The look every window shares: red grid headings, locked fields in grey,
// icons laid over buttons, labels, Enter moving through the fields.
#pragma once

#include <string>
#include <vector>

#include "ui/ui.h"

namespace forms {

// Back colour of a list's heading row: red 208.
inline constexpr ui::Colour kHeadingColour = ui::rgb(208, 0, 0);
// Background of a locked field: light grey.
inline constexpr ui::Colour kLockedColour = 14737632;

// Paints the cells of row 0 from column fromCol to the last: `back` behind
// text in the window colour. Nothing on a grid without rows.
void PaintHeadingRow(ui::FlexGrid& grid, ui::Colour back = kHeadingColour, int fromCol = 0);

// Locks a text box or combo box with the grey background, or opens it with
// the window-background colour. Other controls are left alone.
void LockField(ui::Control& field, bool locked);
// Sets lock and background separately (a field left open but grey).
void SetFieldLook(ui::Control& field, bool locked, ui::Colour back);

// Text of a text box or combo box; "" for other controls.
std::string FieldText(const ui::Control& field);
// Sets a text box's or combo box's text by code (Change fires when it differs).
void SetFieldText(ui::Control& field, const std::string& text);

// A transparent label, 255 twips high, with its caption at (left, top) inside
// `in` (null: the window itself).
void PlaceLabel(ui::Label& label, const std::string& caption, int left, int top, int width, ui::Control* in);

// A button of the code-table and warehouse frames (855 x 330, light cyan)
// with its icon box (light orange) offset from its top left corner.
struct CodeTableButton {
  ui::CommandButton* button;
  ui::PictureBox* icon;
  const char* caption;
  const char* picture;
  int left, top, iconSize, iconOffset;
};
void PlaceCodeTableButton(const CodeTableButton& b, ui::Control& frame);

// The icon laid over a button: a click on it runs the button's click while
// the button is enabled.
void OverlayButton(ui::PictureBox& icon, ui::CommandButton& button);

// The "icon:ok" box (300 x 300, no border, out of the tab order) laid on the
// button's left end, a click on it running the button.
void PlaceIcon(ui::PictureBox& icon, ui::CommandButton& button);

// The toolbar of the list windows: "Print" (打印) and "Exit" (退出).
void AddPrintExitButtons(ui::Toolbar& toolbar, int width);

// Enter (KeyPress 13) in each control moves the focus to the next one; Enter
// in the last moves it to `last` when that can take the focus (null: stays).
// Replaces the controls' KeyPress handlers.
void ChainEnter(const std::vector<ui::Control*>& order, ui::Control* last);

}  // namespace forms
