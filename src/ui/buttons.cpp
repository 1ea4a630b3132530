/*
 * Implements command buttons, check boxes and option buttons on Control. Each setter stores the
 * value and reports the property name through changed(), and a space key reaches the same click
 * path as the mouse. CommandButton keeps at most one default per form by scanning the form's
 * controls. CheckBox fires Click only when its value really changes. OptionButton clears the
 * others in its container when it is chosen.
 */
#include "ui/buttons.h"

#include "ui/form.h"

namespace ui {

CommandButton::CommandButton(Form* form, std::string name, int index)
    : Control(form, std::move(name), Kind::CommandButton, index) {}

CommandButton::CommandButton() : CommandButton(nullptr, "") {}

void CommandButton::setCaption(const std::string& c) {
  caption_ = c;
  changed("Caption");
}

void CommandButton::setDefault(bool v) {
  // One default button per form, as the original kept it.
  if (v && form())
    for (Control* c : form()->controls())
      if (c != this && c->kind() == Kind::CommandButton) static_cast<CommandButton*>(c)->default_ = false;
  default_ = v;
  changed("Default");
}

void CommandButton::setPicture(const std::string& resource) {
  picture_ = resource;
  changed("Picture");
}

void CommandButton::keyPressAction(char32_t ch) {
  // Only a space clicks the button; Enter and Esc are handled through Default and Cancel.
  if (ch == ' ') onClick();
}

CheckBox::CheckBox(Form* form, std::string name, int index) : Control(form, std::move(name), Kind::CheckBox, index) {}

CheckBox::CheckBox() : CheckBox(nullptr, "") {}

void CheckBox::setCaption(const std::string& c) {
  caption_ = c;
  changed("Caption");
}

void CheckBox::setValue(int v) {
  // Values outside vbUnchecked..vbGrayed throw before anything changes.
  if (v < vbUnchecked || v > vbGrayed) throw Error("Invalid property value");
  // An unchanged value returns early, so Click does not fire again.
  if (value_ == v) return;
  value_ = v;
  changed("Value");
  onClick();
}

void CheckBox::keyPressAction(char32_t ch) {
  if (ch == ' ') clickAction();
}

// A grayed box counts as not checked, so a click ticks it.
void CheckBox::clickAction() { setValue(value_ == vbChecked ? vbUnchecked : vbChecked); }

OptionButton::OptionButton(Form* form, std::string name, int index)
    : Control(form, std::move(name), Kind::OptionButton, index) {}

OptionButton::OptionButton() : OptionButton(nullptr, "") {}

void OptionButton::setCaption(const std::string& c) {
  caption_ = c;
  changed("Caption");
}

void OptionButton::setValue(bool v) {
  if (value_ == v) return;
  value_ = v;
  if (v && form()) {
    for (Control* c : form()->controls()) {
      // Only option buttons sharing this button's container form the group.
      if (c == this || c->kind() != Kind::OptionButton || c->container() != container()) continue;
      auto* o = static_cast<OptionButton*>(c);
      if (o->value_) {
        // value_ is set directly so that a cleared sibling reports its Value change without
        // running its own setValue or firing Click.
        o->value_ = false;
        o->changed("Value");
      }
    }
  }
  changed("Value");
  if (v) onClick();
}

void OptionButton::keyPressAction(char32_t ch) {
  if (ch == ' ') clickAction();
}

// Clicking an already chosen button does nothing, because setValue returns early.
void OptionButton::clickAction() { setValue(true); }

}  // namespace ui
