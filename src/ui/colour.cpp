/*
 * Converts a Colour to 0xRRGGBB for drawing. A system colour indexes a fixed scheme table, and an
 * out-of-range index gives 0.
 */
#include "ui/colour.h"

namespace ui {

std::uint32_t toRgbHex(Colour c) {
  if (isSystemColour(c)) {
    static const std::uint32_t scheme[] = {
        0xC8C8C8, 0x3A6EA5, 0x0A246A, 0x808080, 0xD4D0C8, 0xFFFFFF, 0x000000, 0x000000,
        0x000000, 0xFFFFFF, 0xD4D0C8, 0xD4D0C8, 0x808080, 0x0A246A, 0xFFFFFF, 0xD4D0C8,
        0x808080, 0x808080, 0x000000, 0xD4D0C8, 0xFFFFFF, 0x404040, 0xD4D0C8, 0x000000,
        0xFFFFE1};
    std::uint32_t index = c & 0xFF;
    return index < sizeof scheme / sizeof scheme[0] ? scheme[index] : 0;
  }
  // Red and blue bytes swap: rgb(255, 0, 0) is 0x0000FF and becomes 0xFF0000.
  return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

}  // namespace ui
