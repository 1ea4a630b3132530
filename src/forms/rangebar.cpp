/*
 * Lays out and fills the date-range bar at fixed twip positions. DesignRangeBar places the
 * toolbar, the two labelled pickers and, through PlaceQueryButton, the query button anchored 1800
 * twips in from the given width. SetToday and RangeText write and read the pickers' values.
 */
#include "forms/rangebar.h"

#include "forms/look.h"

namespace forms {

void SetToday(ui::DatePicker& start, ui::DatePicker& end, const std::string& today) {
  start.setValue(today);
  end.setValue(today);
}

std::string RangeText(const ui::DatePicker& start, const ui::DatePicker& end, const char* arrow) {
  return start.value() + arrow + end.value();
}

void PlaceQueryButton(ui::CommandButton& button, ui::PictureBox& icon, const char* caption, int left, int top) {
  button.setCaption(caption);
  button.move(left, top, 1560, 400);
  icon.setPicture("icon:ok");
  icon.setBorderStyle(0);
  icon.move(left + 80, top + 40, 300, 300);
  icon.setTabStop(false);
}

void DesignRangeBar(const RangeBar& bar, int width, const char* buttonCaption) {
  AddPrintExitButtons(bar.toolbar, width);
  bar.startLabel.setCaption("起始日期：");
  bar.startLabel.setTransparent(true);
  bar.startLabel.move(120, 810, 1000, 255);
  bar.start.move(1120, 750, 1500, 330);
  bar.endLabel.setCaption("结束日期：");
  bar.endLabel.setTransparent(true);
  bar.endLabel.move(2800, 810, 1000, 255);
  bar.end.move(3800, 750, 1500, 330);
  // With width 9000 the button spans 7200 to 8760 and its icon sits at 7280, 760.
  PlaceQueryButton(bar.button, bar.icon, buttonCaption, width - 1800, 720);
}

}  // namespace forms
