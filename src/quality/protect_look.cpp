/*
 * Gives the maintenance windows one frame: fixed border, no min or max buttons, off the taskbar,
 * centred at the given size.
 */
#include "quality/protect_look.h"

namespace quality {

void ListWindow(ui::Form& f, const char* caption, int width, int height) {
  f.setCaption(caption);
  f.setBorderStyle(ui::bsFixedSingle);
  f.setMaxButton(false);
  f.setMinButton(false);
  f.setShowInTaskbar(false);
  f.setStartUpPosition(ui::spCenterScreen);
  f.move(0, 0, width, height);
}

}  // namespace quality
