// The date-range query bar of the list windows: start and end date pickers
// with their labels, the query button with its icon, the toolbar above.
#pragma once

#include <string>

#include "ui/ui.h"

namespace forms {

// Both pickers set to the day (a window opens on today's range).
void SetToday(ui::DatePicker& start, ui::DatePicker& end, const std::string& today);

// "start--->end" of the two pickers, as the printouts show a period; some
// lists print it with a shorter arrow.
std::string RangeText(const ui::DatePicker& start, const ui::DatePicker& end, const char* arrow = "--->");

// The query button (1560 x 400 at left, top) with its caption, and its
// "icon:ok" box (300 x 300, no border, out of the tab order) 80 twips in
// and 40 down.
void PlaceQueryButton(ui::CommandButton& button, ui::PictureBox& icon, const char* caption, int left, int top);

// The whole bar of the statistics windows: toolbar "Print"/"Exit" on top,
// "起始日期：" and "结束日期：" with their pickers, the query button at the
// right edge.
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

}  // namespace forms
