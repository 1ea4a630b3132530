// The quality lists' grids: headings set before a query, and rows shown
// numbered under the statement's column names.
#pragma once

#include <vector>

#include "data/db.h"
#include "ui/ui.h"

namespace quality {

// One grid column: heading and width in twips.
struct GridColumn {
  const char* heading;
  int width;
};

inline constexpr ui::Colour kRedHeading = ui::rgb(208, 0, 0);

// Clears the grid to `rows` rows (1: headings only) with these columns,
// widths and painted headings.
void SetHeadings(ui::FlexGrid& grid, const std::vector<GridColumn>& columns, ui::Colour colour, int rows);

// Binds the rows (headings = column names, from column 1), writes "序号" and
// the row numbers in column 0, paints the heading row and makes row 1,
// column 0 the current cell. The rows must not be empty.
void ShowNumberedRows(ui::FlexGrid& grid, const data::Rows& rows, ui::Colour colour);

}  // namespace quality
