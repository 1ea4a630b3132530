/*
 * Implements text boxes and labels on top of EditBuffer. Each setter reports its property through
 * changed. Text changes go through edited, which fires changed("Text") and onChange only when the
 * text differs from the text before the act. keyDownAction handles Delete and caret movement, and
 * keyPressAction tries the editing shortcuts before typed characters.
 */
#include "ui/text_controls.h"

#include "ui/desktop.h"
#include "ui/form.h"
#include "ui/utf8.h"

namespace ui {

TextBox::TextBox(Form* form, std::string name, int index) : Control(form, std::move(name), Kind::TextBox, index) {
  setBackColor(vbWindowBackground);
  setForeColor(vbWindowText);
}

TextBox::TextBox() : TextBox(nullptr, "") {}

void TextBox::setText(const std::string& t) {
  // Setting the same text fires no Change, but it still moves the caret to the start and drops the
  // undo step.
  if (edit_.text == t) {
    edit_.select(0, 0);
    edit_.forgetUndo();
    return;
  }
  edit_.assign(t);
  changed("Text");
  onChange();
}

void TextBox::edited(const std::string& before) {
  if (edit_.text == before) return;
  changed("Text");
  onChange();
}

void TextBox::setLocked(bool v) {
  locked_ = v;
  changed("Locked");
}

void TextBox::setPasswordChar(const std::string& c) {
  passwordChar_ = c;
  changed("PasswordChar");
}

void TextBox::setAlignment(Alignment a) {
  alignment_ = a;
  changed("Alignment");
}

void TextBox::setMultiLine(bool v) {
  multiLine_ = v;
  changed("MultiLine");
}

void TextBox::setSelStart(int v) {
  edit_.select(v, 0);
  changed("Selection");
}

void TextBox::setSelLength(int v) {
  edit_.select(edit_.selStart, v);
  changed("Selection");
}

void TextBox::selectWhole() {
  edit_.selectAll();
  changed("Selection");
}

void TextBox::setSelText(const std::string& t) {
  std::string before = edit_.text;
  edit_.insert(t);
  edited(before);
}

std::string TextBox::displayText() const {
  if (passwordChar_.empty()) return edit_.text;
  std::string out;
  // One password string is added per UTF-8 character. Example: "héllo" with "*" gives five stars,
  // not six.
  for (std::size_t i = utf8::length(edit_.text); i > 0; --i) out += passwordChar_;
  return out;
}

void TextBox::keyDownAction(int keyCode, int shift) {
  if (keyCode == Key::Delete) {
    // Locked blocks only Delete. Caret movement below still works.
    if (locked_) return;
    EditBuffer before = edit_;
    edit_.deleteForward();
    edit_.rememberForUndo(before);
    edited(before.text);
    return;
  }
  edit_.moveCaret(keyCode, shift & vbShiftMask);
  changed("Selection");
}

void TextBox::keyPressAction(char32_t ch) {
  EditBuffer before = edit_;
  Desktop* desktop = form() ? &form()->desktop() : nullptr;
  // Shortcuts run before the locked test, since EditShortcut applies the lock itself through its
  // rules.
  if (EditShortcut(edit_, ch, desktop, {locked_, !passwordChar_.empty(), multiLine_, maxLength_})) {
    changed("Selection");
    edited(before.text);
    return;
  }
  if (locked_) return;
  if (ch == 8) {
    edit_.backspace();
  } else if (ch == 13) {
    if (multiLine_) edit_.insert("\r\n", maxLength_);
  } else if (ch >= 32) {
    edit_.insert(utf8::encode(ch), maxLength_);
  }
  edit_.rememberForUndo(before);
  edited(before.text);
}

Label::Label(Form* form, std::string name, int index) : Control(form, std::move(name), Kind::Label, index) {}

Label::Label() : Label(nullptr, "") {}

void Label::setCaption(const std::string& c) {
  // Label reports a caption change only when the caption differs.
  if (caption_ == c) return;
  caption_ = c;
  changed("Caption");
  onChange();
}

void Label::setAlignment(Alignment a) {
  alignment_ = a;
  changed("Alignment");
}

void Label::setTransparent(bool v) {
  transparent_ = v;
  changed("BackStyle");
}

}  // namespace ui
