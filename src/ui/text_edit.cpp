/*
 * Keeps UTF-8 text with a selection counted in characters. caretAtStart records at which end of
 * the selection the caret sits. undo_ holds one earlier state, and undo swaps it with the current
 * one. EditShortcut maps control characters to select all, copy, cut, paste and undo on a buffer,
 * under the box's rules.
 */
#include "ui/text_edit.h"

#include <algorithm>
#include <cstdlib>

#include "ui/constants.h"
#include "ui/desktop.h"
#include "ui/utf8.h"

namespace ui {

void EditBuffer::select(int start, int length) {
  int len = static_cast<int>(utf8::length(text));
  // Both values are clamped to the text. Example: "abc" with select(2, 5) gives start 2 and length
  // 1.
  selStart = std::clamp(start, 0, len);
  selLength = std::clamp(length, 0, len - selStart);
  caretAtStart = false;
}

void EditBuffer::assign(std::string_view t) {
  text = std::string(t);
  selStart = 0;
  selLength = 0;
  caretAtStart = false;
  undo_.reset();
}

void EditBuffer::rememberForUndo(const EditBuffer& before) {
  if (before.text == text) return;
  undo_ = Undo{before.text, before.selStart, before.selLength};
}

bool EditBuffer::undo() {
  if (!undo_) return false;
  Undo now{text, selStart, selLength};
  text = undo_->text;
  select(undo_->selStart, undo_->selLength);
  *undo_ = std::move(now);
  return true;
}

std::string EditBuffer::selected() const { return utf8::substr(text, selStart, selLength); }

bool EditBuffer::insert(std::string_view s, int maxLength) {
  std::size_t len = utf8::length(text);
  std::size_t add = utf8::length(s);
  // The length is counted after the selection is removed, and a text that would not fit is refused
  // whole. Example: maxLength 5, "abcd" with nothing selected, inserting "xy" gives 4 - 0 + 2 = 6,
  // so it is refused.
  if (maxLength > 0 && len - selLength + add > static_cast<std::size_t>(maxLength)) return false;
  std::size_t from = utf8::offset(text, selStart);
  std::size_t to = utf8::offset(text, selStart + selLength);
  text.replace(from, to - from, s);
  selStart += static_cast<int>(add);
  selLength = 0;
  caretAtStart = false;
  return true;
}

bool EditBuffer::backspace() {
  if (selLength > 0) return insert("");
  if (selStart == 0) return false;
  // With no selection, the character before the caret is selected and then replaced by nothing.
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

void EditBuffer::moveCaret(int keyCode, bool extend) {
  int len = static_cast<int>(utf8::length(text));
  if (extend) {
    // The anchor is the fixed end of the selection and the caret is the end that moves. Example:
    // "abcd" with start 1, length 2 and caretAtStart false has its caret at 3 and anchor at 1.
    // Shift+Left makes to = 2, which leaves start 1, length 1.
    const int caret = caretAtStart ? selStart : selStart + selLength;
    const int anchor = caretAtStart ? selStart + selLength : selStart;
    int to = caret;
    switch (keyCode) {
      case Key::Left: to = std::max(0, caret - 1); break;
      case Key::Right: to = std::min(len, caret + 1); break;
      case Key::Home: to = 0; break;
      case Key::End: to = len; break;
      default: return;
    }
    selStart = std::min(anchor, to);
    selLength = std::abs(to - anchor);
    caretAtStart = to < anchor;
    return;
  }
  switch (keyCode) {
    // Without Shift, Left or Right on a selection collapses it to its left or right edge without
    // moving further.
    case Key::Left: selStart = selLength > 0 ? selStart : std::max(0, selStart - 1); break;
    case Key::Right: selStart = selLength > 0 ? selStart + selLength : std::min(len, selStart + 1); break;
    case Key::Home: selStart = 0; break;
    case Key::End: selStart = len; break;
    default: return;
  }
  selLength = 0;
  caretAtStart = false;
}

bool EditShortcut(EditBuffer& edit, char32_t ch, Desktop* desktop, const EditRules& rules) {
  // Every handled character returns true even when the rules refuse the act, so the caller never
  // types it as text.
  switch (ch) {
    case 1: edit.selectAll(); return true;
    case 3:
      // A secret (password) buffer is never copied out.
      if (desktop && !rules.secret && edit.selLength > 0) desktop->setClipboardText(edit.selected());
      return true;
    case 24:
      if (rules.secret || rules.locked || edit.selLength == 0) return true;
      if (desktop) desktop->setClipboardText(edit.selected());
      {
        EditBuffer before = edit;
        edit.insert("");
        edit.rememberForUndo(before);
      }
      return true;
    case 22: {
      if (rules.locked || !desktop) return true;
      std::string paste = desktop->clipboardText();
      // A single-line buffer keeps the pasted text only up to its first line break.
      if (!rules.multiLine) paste = paste.substr(0, paste.find_first_of("\r\n"));
      if (rules.maxLength > 0) {
        // Unlike insert, paste trims the text to fit rather than refusing it. Example: maxLength
        // 5, "abc" with 1 character selected leaves room for 3.
        int room = rules.maxLength - static_cast<int>(utf8::length(edit.text)) + edit.selLength;
        paste = utf8::substr(paste, 0, std::max(0, room));
      }
      EditBuffer before = edit;
      edit.insert(paste);
      edit.rememberForUndo(before);
      return true;
    }
    case 26:
      // Undo is ignored while the box is locked.
      if (!rules.locked) edit.undo();
      return true;
    default: return false;
  }
}

}  // namespace ui
