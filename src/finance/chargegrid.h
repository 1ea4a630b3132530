// What the charge lists share: heading rows, numbered result rows and the
// total row rounded to two decimals at every step.
#pragma once

#include <string>
#include <vector>

#include "data/db.h"
#include "ui/ui.h"

namespace finance {

struct GridColumn {
  const char* heading;
  int width;
};

// Empties the grid to its heading row over one blank row, writes the
// headings and widths, paints the heading row and makes row 1, column 0 current.
void SetHeadings(ui::FlexGrid& grid, const std::vector<GridColumn>& columns);

// Binds the rows (their aliases head columns 1 on), numbers them under
// "序号", paints the heading row and makes row 1, column 0 current.
void BindNumbered(ui::FlexGrid& grid, const data::Rows& rows);

// Sum of a column's cells read as numbers, rounded by "#.00" after each row.
double RunningTotal(const ui::FlexGrid& grid, int col);

// Appends a row with label in labelCol and the total as "#.00" in totalCol.
void AppendTotal(ui::FlexGrid& grid, int labelCol, const std::string& label, int totalCol, double total);

// Today's date "YYYY-MM-DD" from the window's desktop.
std::string Today(ui::Form& form);

}  // namespace finance
