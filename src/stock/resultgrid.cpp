/*
 * Shared helpers for the result grids of the stock windows: setting up columns, binding query
 * rows, numbering rows, keeping a running total as text and placing toolbar and button icons.
 * ShowRows binds the rows first and then writes the heading and row numbers over the bound cells.
 */
#include "stock/resultgrid.h"

#include "data/value.h"
#include "masterdata/look.h"

namespace stock {

void SetColumns(ui::FlexGrid& grid, const std::vector<GridColumn>& columns, bool headings) {
  grid.setCols(static_cast<int>(columns.size()));
  // The bound on grid.cols() stops the loop if the grid holds fewer columns than were asked for.
  for (int c = 0; c < static_cast<int>(columns.size()) && c < grid.cols(); ++c) {
    if (columns[c].width > 0) grid.setColWidth(c, columns[c].width);
    if (headings && grid.rows() > 0) grid.setTextMatrix(0, c, columns[c].heading);
  }
}

void NumberRows(ui::FlexGrid& grid) {
  // Row 0 is the heading row, so numbering starts at row 1.
  for (int r = 1; r < grid.rows(); ++r) grid.setTextMatrix(r, 0, std::to_string(r));
}

void ShowRows(ui::FlexGrid& grid, const data::Rows& rows) {
  std::vector<std::vector<std::string>> cells;
  cells.reserve(rows.size());
  for (const auto& row : rows) {
    std::vector<std::string> line;
    line.reserve(row.size());
    for (std::size_t i = 0; i < row.size(); ++i) line.push_back(row.at(i));
    cells.push_back(std::move(line));
  }
  grid.bind(rows.columns->names(), cells);
  // These writes come after bind, which would otherwise replace them.
  grid.setTextMatrix(0, 0, "序号");
  NumberRows(grid);
  PaintHeadingRow(grid);
}

std::string AddToTotal(const std::string& total, const std::string& cell) {
  // A total of "12.50" and a cell of " 3" give "15.50".
  return value::Format(value::Val(total) + value::Val(value::Trim(cell)), "#.00");
}

void AddPrintExitButtons(ui::Toolbar& toolbar, int width) {
  toolbar.move(0, 0, width, 600);
  toolbar.add("Print", "打印");
  toolbar.add("Exit", "退出");
}

void PlaceIcon(ui::PictureBox& icon, ui::CommandButton& button) {
  icon.setPicture("icon:ok");
  icon.setBorderStyle(0);
  // The 300-twip icon sits 80 twips in from the button's left edge, centred vertically: a button
  // 400 high puts it 50 below the top.
  icon.move(button.left() + 80, button.top() + (button.height() - 300) / 2, 300, 300);
  icon.setTabStop(false);
  masterdata::OverlayButton(icon, button);
}

}  // namespace stock
