/*
 * Converts model values for Qt. Colours go through their packed RGB value, model fonts become
 * pixel-sized Qt fonts, and Qt key events become the model's key codes and shift masks. It also
 * converts character indices between code points and UTF-16 units. The functions are independent
 * and keep no state.
 */
#include "qtui/convert.h"

#include <QKeyEvent>
#include <cmath>

#include "qtui/report_render.h"

namespace qtui {

QColor toQColor(ui::Colour c) {
  std::uint32_t h = ui::toRgbHex(c);
  // The hex value is unpacked as 0xRRGGBB, so 0x336699 gives red 0x33, green 0x66 and blue 0x99.
  return QColor((h >> 16) & 0xFF, (h >> 8) & 0xFF, h & 0xFF);
}

QFont uiFont(const ui::Font& font) {
  QFont f;
  f.setFamilies(reportFontFamilies(font.name));
  // Points become pixels at 96 per inch, so 9 points gives 9*96/72 = 12 px and 10.5 points rounds
  // to 14; the size is never below 1 px.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * 96.0 / 72.0))));
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  return f;
}

int vbKeyCode(const QKeyEvent& e) {
  int k = e.key();
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;  // same codes as 'A'..'Z'
  // Qt's digit keys also share the character codes '0'..'9', so they pass through unchanged.
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return k;
  // Function keys map by offset, so F3 gives ui::Key::F1 + 2; F13 and above reach the switch and
  // give 0.
  if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return ui::Key::F1 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return ui::Key::Enter;
    case Qt::Key_Escape: return ui::Key::Escape;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return ui::Key::Tab;
    case Qt::Key_Backspace: return ui::Key::Back;
    case Qt::Key_Space: return ui::Key::Space;
    case Qt::Key_PageUp: return ui::Key::PageUp;
    case Qt::Key_PageDown: return ui::Key::PageDown;
    case Qt::Key_End: return ui::Key::End;
    case Qt::Key_Home: return ui::Key::Home;
    case Qt::Key_Left: return ui::Key::Left;
    case Qt::Key_Up: return ui::Key::Up;
    case Qt::Key_Right: return ui::Key::Right;
    case Qt::Key_Down: return ui::Key::Down;
    case Qt::Key_Insert: return ui::Key::Insert;
    case Qt::Key_Delete: return ui::Key::Delete;
    case Qt::Key_Shift: return ui::Key::Shift;
    case Qt::Key_Control: return ui::Key::Control;
    case Qt::Key_Alt: return 18;
    default: return 0;
  }
}

int vbShift(const QKeyEvent& e) {
  int s = 0;
  Qt::KeyboardModifiers m = e.modifiers();
  // Qt reports Shift+Tab as Key_Backtab, which vbKeyCode maps to Tab, so that key counts as
  // shifted whatever the modifiers say.
  if (m & Qt::ShiftModifier || e.key() == Qt::Key_Backtab) s |= ui::vbShiftMask;
  if (m & Qt::ControlModifier) s |= ui::vbCtrlMask;
  if (m & Qt::AltModifier) s |= ui::vbAltMask;
  return s;
}

int qtPos(const QString& text, int chars) {
  int i = 0;
  // Steps one code point at a time, taking two units for a high surrogate that has a following
  // unit. For "a😀b", chars 2 gives index 3. A count past the end yields text.size().
  for (int n = 0; n < chars && i < text.size(); ++n) i += text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
  return i;
}

int charPos(const QString& text, int qtIndex) {
  int n = 0;
  // This is the inverse of qtPos. An index inside a surrogate pair counts the whole pair, so index
  // 2 in "a😀b" gives 2.
  for (int i = 0; i < qtIndex && i < text.size(); ++n) i += text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
  return n;
}

}  // namespace qtui
