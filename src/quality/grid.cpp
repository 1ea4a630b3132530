/*
 * Implements the quality grid helpers. SetHeadings resets a grid to given columns and a row count.
 * ShowNumberedRows binds query rows and numbers them. Both paint the heading row through one
 * routine, with the text in the window background colour on the given colour.
 */
#include "quality/grid.h"

namespace quality {

namespace {

void PaintHeadingRow(ui::FlexGrid& grid, ui::Colour colour) {
  for (int c = 0; c < grid.cols(); ++c) {
    grid.setCellBackColorAt(0, c, colour);
    grid.setCellForeColorAt(0, c, ui::vbWindowBackground);
  }
}

}  // namespace

void SetHeadings(ui::FlexGrid& grid, const std::vector<GridColumn>& columns, ui::Colour colour, int rows) {
  grid.clear();
  grid.setRows(rows);
  // The column count comes from the list, so columns[c] covers every c up to cols().
  grid.setCols(static_cast<int>(columns.size()));
  for (int c = 0; c < grid.cols(); ++c) {
    grid.setColWidth(c, columns[c].width);
    grid.setTextMatrix(0, c, columns[c].heading);
  }
  PaintHeadingRow(grid, colour);
}

void ShowNumberedRows(ui::FlexGrid& grid, const data::Rows& rows, ui::Colour colour) {
  std::vector<std::vector<std::string>> cells;
  cells.reserve(rows.size());
  for (const auto& row : rows) {
    std::vector<std::string> line;
    line.reserve(row.size());
    for (std::size_t i = 0; i < row.size(); ++i) line.push_back(row.at(i));
    cells.push_back(std::move(line));
  }
  // The grid's row count follows the bound data, so the numbering below reads rows() only after
  // binding.
  grid.bind(rows.columns->names(), cells);
  grid.setTextMatrix(0, 0, "序号");
  for (int r = 1; r < grid.rows(); ++r) grid.setTextMatrix(r, 0, std::to_string(r));
  PaintHeadingRow(grid, colour);
  // Row 1 is made current, which needs at least one data row.
  grid.setCurrent(1, 0);
}

}  // namespace quality
