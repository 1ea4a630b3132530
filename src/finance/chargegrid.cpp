/*
 * Shared helpers for the charge grids. SetHeadings prepares an empty grid with fixed columns.
 * BindNumbered fills it from query rows and numbers them. RunningTotal and AppendTotal then add a
 * rounded total row beneath. Both filling paths paint the heading row last and leave row 1, column
 * 0 current.
 */
#include "finance/chargegrid.h"

#include "data/value.h"
#include "masterdata/look.h"
#include "ui/session.h"

namespace finance {

namespace {

// Only row 0 is painted, across as many columns as the grid has now, so this must run after the
// column count is set.
void PaintHeadingRow(ui::FlexGrid& grid) {
  for (int c = 0; c < grid.cols(); ++c) {
    grid.setCellBackColorAt(0, c, masterdata::kHeadingColour);
    grid.setCellForeColorAt(0, c, ui::vbWindowBackground);
  }
}

}  // namespace

void SetHeadings(ui::FlexGrid& grid, const std::vector<GridColumn>& columns) {
  grid.clear();
  grid.setCols(static_cast<int>(columns.size()));
  grid.setRows(2);
  for (int c = 0; c < grid.cols(); ++c) {
    grid.setColWidth(c, columns[c].width);
    grid.setTextMatrix(0, c, columns[c].heading);
  }
  PaintHeadingRow(grid);
  grid.setCurrent(1, 0);
}

void BindNumbered(ui::FlexGrid& grid, const data::Rows& rows) {
  std::vector<std::vector<std::string>> cells;
  cells.reserve(rows.size());
  for (const auto& row : rows) {
    std::vector<std::string> line;
    line.reserve(row.size());
    for (std::size_t i = 0; i < row.size(); ++i) line.push_back(row.at(i));
    cells.push_back(std::move(line));
  }
  grid.bind(rows.columns->names(), cells);
  grid.setTextMatrix(0, 0, "序号");
  // Row r gets the number r because row 0 is the heading, so the third result line shows 3.
  for (int r = 1; r < grid.rows(); ++r) grid.setTextMatrix(r, 0, std::to_string(r));
  PaintHeadingRow(grid);
  grid.setCurrent(1, 0);
}

double RunningTotal(const ui::FlexGrid& grid, int col) {
  double total = 0;
  for (int r = 1; r < grid.rows(); ++r)
    total = value::Val(value::Format(total + value::Val(grid.textMatrix(r, col)), "#.00"));
  return total;
}

void AppendTotal(ui::FlexGrid& grid, int labelCol, const std::string& label, int totalCol, double total) {
  grid.setRows(grid.rows() + 1);
  const int r = grid.rows() - 1;
  // Every cell of the new row is blanked first, so the row shows only the label and the total.
  for (int c = 0; c < grid.cols(); ++c) grid.setTextMatrix(r, c, "");
  grid.setTextMatrix(r, labelCol, label);
  grid.setTextMatrix(r, totalCol, value::Format(total, "#.00"));
  grid.setCurrent(1, 0);
}

std::string Today(ui::Form& form) { return form.session().desktop().today(); }

}  // namespace finance
