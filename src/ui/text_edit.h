// The editing part of text boxes and combo boxes: text, caret and selection
// in characters, and what typing does to them.
#pragma once

#include <string>
#include <string_view>

namespace ui {

struct EditBuffer {
  std::string text;
  int selStart = 0;   // caret, in characters
  int selLength = 0;  // selected characters after the caret

  // Replaces the selection with s; false (nothing done) when the result would
  // pass maxLength characters (0: no limit).
  bool insert(std::string_view s, int maxLength = 0);
  // Backspace: removes the selection or the character before the caret.
  bool backspace();
  // Delete key: removes the selection or the character after the caret.
  bool deleteForward();
  // Left, Right, Home, End move the caret and drop the selection.
  void moveCaret(int keyCode);
  // Sets the whole text; caret to the start.
  void assign(std::string_view t);
  std::string selected() const;
  void select(int start, int length);
};

}  // namespace ui
