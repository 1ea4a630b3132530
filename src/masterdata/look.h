// What the master-data windows share in look and small behaviour: locked
// fields in grey, red grid headings, icons laid over buttons, Enter moving
// through the fields, and grids filled from a select whose column names are
// the headings.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/db.h"
#include "forms/look.h"
#include "ui/ui.h"

namespace masterdata {

// Background of a locked field (light grey) and of the grid's heading cells.
inline constexpr ui::Colour kLockedColour = 14737632;
inline constexpr ui::Colour kHeadingColour = forms::kHeadingColour;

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

// Enter (KeyPress 13) in each control moves the focus to the next one; Enter
// in the last moves it to `last` when that can take the focus (null: stays).
// Replaces the controls' KeyPress handlers.
void ChainEnter(const std::vector<ui::Control*>& order, ui::Control* last);

// Paints the heading cells (row 0, column 1 to the last) red with text in the
// window-background colour.
void PaintHeadings(ui::FlexGrid& grid);

// Clears the grid and runs the select. With rows: row 0 takes the column
// names as headings, one record per row below, the current row becomes 0 and
// the headings are painted. Without: the grid is left empty (one blank row).
// Returns the number of records. Database errors are thrown.
int FillGrid(ui::FlexGrid& grid, data::DbConn& db, std::string_view sql, const data::Params& params = {});

}  // namespace masterdata
