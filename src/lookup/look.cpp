#include "lookup/look.h"

#include "masterdata/look.h"

namespace lookup {

void PlaceButton(ui::CommandButton& button, ui::PictureBox& icon, const char* caption, const char* picture, int left,
                 int top) {
  button.setCaption(caption);
  button.move(left, top, 1215, 495);
  button.setBackColor(kButtonColour);
  icon.setPicture(picture);
  icon.setBorderStyle(0);
  icon.setBackColor(kButtonColour);
  icon.setTabStop(false);
  icon.move(left + 120, top + 120, 240, 240);
  masterdata::OverlayButton(icon, button);
}

void WireList(ui::FlexGrid& grid, ui::CommandButton& ok) {
  grid.onKeyPress = [&ok](int& keyAscii) {
    if (keyAscii == ui::Key::Enter) ok.press();
  };
}

void ShowList(ui::FlexGrid& grid, const data::Rows& rows) {
  grid.clear();
  if (rows.empty()) return;
  std::vector<std::vector<std::string>> cells;
  cells.reserve(rows.size());
  for (const auto& row : rows) {
    std::vector<std::string> line;
    for (std::size_t i = 0; i < row.size(); ++i) line.push_back(row.at(i));
    cells.push_back(std::move(line));
  }
  grid.bind(rows.columns->names(), cells);
  masterdata::PaintHeadings(grid);
  grid.setCurrent(1, 1);
}

}  // namespace lookup
