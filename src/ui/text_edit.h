// The editing part of text boxes and combo boxes: text, caret and selection
// in characters, and what typing does to them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ui {

struct EditBuffer {
  std::string text;
  int selStart = 0;   // start of the selection, in characters
  int selLength = 0;  // selected characters after selStart
  bool caretAtStart = false;  // the caret sits at selStart, not at the selection's end

  // Replaces the selection with s; false (nothing done) when the result would
  // pass maxLength characters (0: no limit).
  bool insert(std::string_view s, int maxLength = 0);
  // Backspace: removes the selection or the character before the caret.
  bool backspace();
  // Delete key: removes the selection or the character after the caret.
  bool deleteForward();
  // Left, Right, Home, End move the caret and drop the selection; with
  // extend (Shift held) the selection runs from where it was anchored to the
  // caret's new place.
  void moveCaret(int keyCode, bool extend = false);
  void selectAll() { select(0, 1 << 30); }
  // Sets the whole text; caret to the start.
  void assign(std::string_view t);
  std::string selected() const;
  void select(int start, int length);

  // One step of undo, as an edit box keeps it: the text before the last edit
  // the user made; undoing it twice puts the edit back.
  void rememberForUndo(const EditBuffer& before);
  bool undo();
  void forgetUndo() { undo_.reset(); }

 private:
  struct Undo {
    std::string text;
    int selStart, selLength;
  };
  std::optional<Undo> undo_;
};

class Desktop;

// How a box takes the editing keys: typing refused when locked, no copying
// out of a password box, one line unless multiLine.
struct EditRules {
  bool locked = false;
  bool secret = false;
  bool multiLine = false;
  int maxLength = 0;
};

// The Ctrl keys of an edit box, as their KeyPress characters: Ctrl+A (1)
// selects all, Ctrl+C (3) copies, Ctrl+X (24) cuts, Ctrl+V (22) pastes the
// clipboard's text (its first line in a one-line box, cut to what maxLength
// leaves room for), Ctrl+Z (26) undoes the last edit. Returns false for any
// other character. The caller fires Change when the text changed.
bool EditShortcut(EditBuffer& edit, char32_t ch, Desktop* desktop, const EditRules& rules);

}  // namespace ui
