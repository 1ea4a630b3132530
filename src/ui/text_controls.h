// Text boxes and labels.
#pragma once

#include <string>

#include "ui/control.h"
#include "ui/text_edit.h"

namespace ui {

class TextBox : public Control {
 public:
  TextBox(Form* form, std::string name, int index = -1);
  TextBox();

  const std::string& text() const { return edit_.text; }
  // Sets the text; Change fires when it differs. The caret goes to the start.
  // MaxLength does not limit text set by code.
  void setText(const std::string& t);
  // Locked: typing is refused, key events still arrive.
  bool locked() const { return locked_; }
  void setLocked(bool v);
  // Shown in place of each character ("" for none); text() keeps the real text.
  const std::string& passwordChar() const { return passwordChar_; }
  void setPasswordChar(const std::string& c);
  // Most characters typing may bring (0: no limit).
  int maxLength() const { return maxLength_; }
  void setMaxLength(int n) { maxLength_ = n; }
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment a);
  // Multi-line: Enter types a line break (CR LF).
  bool multiLine() const { return multiLine_; }
  void setMultiLine(bool v);
  // Selection in characters; setting selText replaces the selection (Change).
  int selStart() const { return edit_.selStart; }
  void setSelStart(int v);
  int selLength() const { return edit_.selLength; }
  void setSelLength(int v);
  std::string selText() const { return edit_.selected(); }
  void setSelText(const std::string& t);
  // The text as shown (password characters in place of the text).
  std::string displayText() const;

  Event<> onChange;

  bool focusable() const override { return true; }
  void keyDownAction(int keyCode, int shift) override;
  void keyPressAction(char32_t ch) override;
  void selectWhole() override;
  void reset() override { *this = TextBox(); }

 private:
  void edited(const std::string& before);
  EditBuffer edit_;
  bool locked_ = false;
  std::string passwordChar_;
  int maxLength_ = 0;
  Alignment alignment_ = vbLeftJustify;
  bool multiLine_ = false;
};

class Label : public Control {
 public:
  Label(Form* form, std::string name, int index = -1);
  Label();

  const std::string& caption() const { return caption_; }
  // Sets the caption; Change fires when it differs.
  void setCaption(const std::string& c);
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment a);
  bool autoSize() const { return autoSize_; }
  void setAutoSize(bool v) { autoSize_ = v; }
  bool transparent() const { return transparent_; }  // BackStyle 0
  void setTransparent(bool v);
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool v) { wordWrap_ = v; }
  int borderStyle() const { return borderStyle_; }
  void setBorderStyle(int b) { borderStyle_ = b; }

  Event<> onChange;

  void reset() override { *this = Label(); }

 private:
  std::string caption_;
  Alignment alignment_ = vbLeftJustify;
  bool autoSize_ = false;
  bool transparent_ = false;
  bool wordWrap_ = false;
  int borderStyle_ = 0;
};

}  // namespace ui
