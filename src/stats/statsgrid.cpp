/*
 * Grid and layout helpers for the statistics windows. Results are bound with numbered rows, totals
 * are kept as "#.00" text that each data cell is added into, and the date-range bar is placed
 * relative to the window width. A common flow is EmptyGrid, then ShowRows, then AddToTotal over
 * the rows, then AppendRow for the totals.
 */
#include "stats/statsgrid.h"

#include <vector>

#include "data/value.h"

namespace stats {

void PaintHeadingRow(ui::FlexGrid& grid) {
  for (int c = 0; c < grid.cols(); ++c) {
    grid.setCellBackColorAt(0, c, ui::rgb(208, 0, 0));
    grid.setCellForeColorAt(0, c, ui::vbWindowBackground);
  }
}

void EmptyGrid(ui::FlexGrid& grid) {
  grid.clear();
  // After clear, only row 0 is kept, so later code that counts from row 1 finds no data rows.
  grid.setRows(1);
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
  // Column names become the headings; column 0 is then overwritten with the row numbers, so bound
  // data in that column does not show.
  grid.bind(rows.columns->names(), cells);
  grid.setTextMatrix(0, 0, "序号");
  for (int r = 1; r < grid.rows(); ++r) grid.setTextMatrix(r, 0, std::to_string(r));
  PaintHeadingRow(grid);
}

std::string AddToTotal(const std::string& total, const std::string& cell) {
  // For example, total "12.50" plus cell "3" gives "15.50".
  return value::Format(value::Val(total) + value::Val(cell), "#.00");
}

int AppendRow(ui::FlexGrid& grid) {
  // With 5 rows the grid grows to 6 and returns 5, the new last index.
  grid.setRows(grid.rows() + 1);
  return grid.rows() - 1;
}

std::string RangeText(const ui::DatePicker& start, const ui::DatePicker& end) {
  return start.value() + "--->" + end.value();
}

// For example, "a'b" becomes "ab".
std::string WithoutApostrophes(std::string_view key) {
  std::string out;
  out.reserve(key.size());
  for (char c : key)
    if (c != '\'') out.push_back(c);
  return out;
}

std::string BeginsWith(const std::string& key) { return key + "%"; }
std::string Contains(const std::string& key) { return "%" + key + "%"; }

void DesignRangeBar(const RangeBar& bar, int width, const char* buttonCaption) {
  bar.toolbar.move(0, 0, width, 600);
  bar.toolbar.add("Print", "打印");
  bar.toolbar.add("Exit", "退出");
  bar.startLabel.setCaption("起始日期：");
  bar.startLabel.setTransparent(true);
  bar.startLabel.move(120, 810, 1000, 255);
  bar.start.move(1120, 750, 1500, 330);
  bar.endLabel.setCaption("结束日期：");
  bar.endLabel.setTransparent(true);
  bar.endLabel.move(2800, 810, 1000, 255);
  bar.end.move(3800, 750, 1500, 330);
  bar.button.setCaption(buttonCaption);
  // The button is right-aligned: a width of 11400 puts it at 9600, with the icon 80 twips inside
  // it, at 9680.
  bar.button.move(width - 1800, 720, 1560, 400);
  bar.icon.setPicture("icon:ok");
  bar.icon.setBorderStyle(0);
  bar.icon.move(width - 1720, 760, 300, 300);
  bar.icon.setTabStop(false);
}

void OverlayIcon(ui::PictureBox& icon, ui::CommandButton& button) {
  // The button is captured by reference, so it must outlive the icon's click handler; a disabled
  // button ignores the click.
  icon.onClick = [&button] {
    if (button.isEnabled()) button.press();
  };
}

}  // namespace stats
