// Result grids of the stock windows: the select's column names as headings,
// "序号" and row numbers in column 0, the heading row painted red.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/db.h"
#include "forms/look.h"
#include "ui/ui.h"

namespace stock {

// A column of a grid set up by hand: heading and width in twips.
struct GridColumn {
  const char* heading;
  int width;
};

using forms::PaintHeadingRow;

// Sets the column count and widths (and, with headings, the heading texts)
// from the list, column 0 first; a width of 0 keeps the grid's default.
void SetColumns(ui::FlexGrid& grid, const std::vector<GridColumn>& columns, bool headings);

// Binds the rows under their column names (columns 1 on), writes "序号" and
// the row numbers into column 0 and paints the heading row.
void ShowRows(ui::FlexGrid& grid, const data::Rows& rows);

// Numbers the grid's present rows 1, 2, ... in column 0.
void NumberRows(ui::FlexGrid& grid);

// A running "#.00" total kept as text: the numeric value of the old text
// plus that of the cell (a blank or non-numeric cell counts as 0).
std::string AddToTotal(const std::string& total, const std::string& cell);

// The toolbar of the list windows: "Print" (打印) and "Exit" (退出).
void AddPrintExitButtons(ui::Toolbar& toolbar, int width);

// Lays the icon box on the button (a click on it runs the button) at the
// button's left edge.
void PlaceIcon(ui::PictureBox& icon, ui::CommandButton& button);

}  // namespace stock
