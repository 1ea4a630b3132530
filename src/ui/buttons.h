// Command buttons, check boxes and option buttons.
#pragma once

#include <string>

#include "ui/control.h"

namespace ui {

class CommandButton : public Control {
 public:
  CommandButton(Form* form, std::string name, int index = -1);
  CommandButton();

  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& c);
  // Default: Enter anywhere on the form clicks it. Cancel: Esc clicks it.
  bool isDefault() const { return default_; }
  void setDefault(bool v);
  bool isCancel() const { return cancel_; }
  void setCancel(bool v) { cancel_ = v; }
  const std::string& picture() const { return picture_; }
  void setPicture(const std::string& resource);
  // Value = True by code clicks the button.
  void press() { onClick(); }

  bool focusable() const override { return true; }
  void keyPressAction(char32_t ch) override;
  void reset() override { *this = CommandButton(); }

 private:
  std::string caption_;
  bool default_ = false;
  bool cancel_ = false;
  std::string picture_;
};

class CheckBox : public Control {
 public:
  CheckBox(Form* form, std::string name, int index = -1);
  CheckBox();

  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& c);
  // vbUnchecked, vbChecked or vbGrayed. Setting a different value fires Click.
  int value() const { return value_; }
  void setValue(int v);
  bool checked() const { return value_ == vbChecked; }

  bool focusable() const override { return true; }
  void keyPressAction(char32_t ch) override;
  void clickAction() override;  // ticks or clears, then Click
  void reset() override { *this = CheckBox(); }

 private:
  std::string caption_;
  int value_ = vbUnchecked;
};

// Option buttons in the same container (form, frame or picture box) form one
// group: choosing one clears the others.
class OptionButton : public Control {
 public:
  OptionButton(Form* form, std::string name, int index = -1);
  OptionButton();

  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& c);
  bool value() const { return value_; }
  // True (when it was false) clears the group's others and fires Click;
  // false clears it without an event.
  void setValue(bool v);

  bool focusable() const override { return true; }
  void keyPressAction(char32_t ch) override;
  void clickAction() override;
  void reset() override { *this = OptionButton(); }

 private:
  std::string caption_;
  bool value_ = false;
};

}  // namespace ui
