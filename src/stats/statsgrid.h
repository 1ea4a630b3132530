// What the statistics windows share: red heading rows, numbered result rows,
// running totals held as "#.00" text and the date-range text of a printout.
#pragma once

#include <string>
#include <string_view>

#include "data/db.h"
#include "ui/ui.h"

namespace stats {

inline constexpr const char* kAll = "全部";
inline constexpr const char* kTotalCaption = "合计";

// Paints every heading cell (row 0) dark red with window-background text.
void PaintHeadingRow(ui::FlexGrid& grid);

// Empties the grid: texts and colours cleared, only the heading row left.
void EmptyGrid(ui::FlexGrid& grid);

// Shows the rows under their column names, "序号" over column 0, the rows
// numbered 1, 2, 3 ... in column 0 and the heading row painted.
void ShowRows(ui::FlexGrid& grid, const data::Rows& rows);

// A running total held as text: the leading numbers of both added, "#.00".
std::string AddToTotal(const std::string& total, const std::string& cell);

// Appends one empty row and returns its index.
int AppendRow(ui::FlexGrid& grid);

// "start--->end" of two date pickers, as the printouts show a period.
std::string RangeText(const ui::DatePicker& start, const ui::DatePicker& end);

// The search key without its apostrophes.
std::string WithoutApostrophes(std::string_view key);

// Patterns of a search key: "key%" (begins with) and "%key%" (contains).
std::string BeginsWith(const std::string& key);
std::string Contains(const std::string& key);

// The date-range bar of a statistics window: toolbar "Print"/"Exit" on top,
// the two dated labels and pickers, the query button with its icon.
struct RangeBar {
  ui::Toolbar& toolbar;
  ui::Label& startLabel;
  ui::Label& endLabel;
  ui::DatePicker& start;
  ui::DatePicker& end;
  ui::CommandButton& button;
  ui::PictureBox& icon;
};
void DesignRangeBar(const RangeBar& bar, int width, const char* buttonCaption);

// A click on the icon runs the button while it is enabled.
void OverlayIcon(ui::PictureBox& icon, ui::CommandButton& button);

}  // namespace stats
