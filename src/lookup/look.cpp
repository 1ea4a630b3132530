/*
 * Lays out an icon button for the lookup windows and makes Enter in a result grid press OK.
 */
#include "lookup/look.h"

#include "forms/look.h"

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
  // The icon is inset 120 twips from the button's corner, so a button at (600, 300) puts its icon
  // at (720, 420).
  icon.move(left + 120, top + 120, 240, 240);
  forms::OverlayButton(icon, button);
}

void WireList(ui::FlexGrid& grid, ui::CommandButton& ok) {
  // The handler holds the OK button by reference, so that button must live as long as the grid.
  grid.onKeyPress = [&ok](int& keyAscii) {
    if (keyAscii == ui::Key::Enter) ok.press();
  };
}

}  // namespace lookup
