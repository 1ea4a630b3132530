#include "ui/text_edit.h"

#include <algorithm>

#include "ui/constants.h"
#include "ui/utf8.h"

namespace ui {

void EditBuffer::select(int start, int length) {
  int len = static_cast<int>(utf8::length(text));
  selStart = std::clamp(start, 0, len);
  selLength = std::clamp(length, 0, len - selStart);
}

void EditBuffer::assign(std::string_view t) {
  text = std::string(t);
  selStart = 0;
  selLength = 0;
}

std::string EditBuffer::selected() const { return utf8::substr(text, selStart, selLength); }

bool EditBuffer::insert(std::string_view s, int maxLength) {
  std::size_t len = utf8::length(text);
  std::size_t add = utf8::length(s);
  if (maxLength > 0 && len - selLength + add > static_cast<std::size_t>(maxLength)) return false;
  std::size_t from = utf8::offset(text, selStart);
  std::size_t to = utf8::offset(text, selStart + selLength);
  text.replace(from, to - from, s);
  selStart += static_cast<int>(add);
  selLength = 0;
  return true;
}

bool EditBuffer::backspace() {
  if (selLength > 0) return insert("");
  if (selStart == 0) return false;
  selStart -= 1;
  selLength = 1;
  return insert("");
}

bool EditBuffer::deleteForward() {
  if (selLength > 0) return insert("");
  if (static_cast<std::size_t>(selStart) >= utf8::length(text)) return false;
  selLength = 1;
  return insert("");
}

void EditBuffer::moveCaret(int keyCode) {
  int len = static_cast<int>(utf8::length(text));
  switch (keyCode) {
    case Key::Left: selStart = selLength > 0 ? selStart : std::max(0, selStart - 1); break;
    case Key::Right: selStart = selLength > 0 ? selStart + selLength : std::min(len, selStart + 1); break;
    case Key::Home: selStart = 0; break;
    case Key::End: selStart = len; break;
    default: return;
  }
  selLength = 0;
}

}  // namespace ui
