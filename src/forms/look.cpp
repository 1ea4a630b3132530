/*
 * Gives every window's controls the shared look and behaviour: heading paint, field lock and text,
 * label and icon placement, the print/exit toolbar and Enter chaining. The field helpers switch on
 * kind() and downcast, so they act only on text boxes and combo boxes. The icon helpers wire the
 * icon's click to the button it covers.
 */
#include "forms/look.h"

namespace forms {

void PaintHeadingRow(ui::FlexGrid& grid, ui::Colour back, int fromCol) { grid.paintHeadingRow(back, fromCol); }

void SetFieldLook(ui::Control& field, bool locked, ui::Colour back) {
  if (field.kind() == ui::Kind::TextBox)
    static_cast<ui::TextBox&>(field).setLocked(locked);
  else if (field.kind() == ui::Kind::ComboBox)
    static_cast<ui::ComboBox&>(field).setLocked(locked);
  else
    return;
  // Reached only for text boxes and combo boxes; other kinds have already returned, keeping their
  // back colour.
  field.setBackColor(back);
}

void LockField(ui::Control& field, bool locked) {
  SetFieldLook(field, locked, locked ? kLockedColour : ui::vbWindowBackground);
}

std::string FieldText(const ui::Control& field) {
  if (field.kind() == ui::Kind::TextBox) return static_cast<const ui::TextBox&>(field).text();
  if (field.kind() == ui::Kind::ComboBox) return static_cast<const ui::ComboBox&>(field).text();
  return {};
}

void SetFieldText(ui::Control& field, const std::string& text) {
  if (field.kind() == ui::Kind::TextBox)
    static_cast<ui::TextBox&>(field).setText(text);
  else if (field.kind() == ui::Kind::ComboBox)
    static_cast<ui::ComboBox&>(field).setText(text);
}

void PlaceLabel(ui::Label& label, const std::string& caption, int left, int top, int width, ui::Control* in) {
  label.setCaption(caption);
  label.move(left, top, width, 255);
  label.setTransparent(true);
  label.setContainer(in);
}

void PlaceCodeTableButton(const CodeTableButton& b, ui::Control& frame) {
  b.button->setCaption(b.caption);
  b.button->move(b.left, b.top, 855, 330);
  b.button->setBackColor(ui::rgb(0xC0, 0xFF, 0xFF));
  b.button->setContainer(&frame);
  b.icon->setPicture(b.picture);
  b.icon->setBorderStyle(0);
  b.icon->setBackColor(ui::rgb(0xFF, 0xE0, 0xC0));
  // The same offset applies on both axes, so the icon sits diagonally in from the button's top
  // left.
  b.icon->move(b.left + b.iconOffset, b.top + b.iconOffset, b.iconSize, b.iconSize);
  b.icon->setContainer(&frame);
  b.icon->setTabStop(false);
}

void OverlayButton(ui::PictureBox& icon, ui::CommandButton& button) {
  // The button is captured by reference, so it has to outlive the icon's handler.
  icon.onClick = [&button] {
    // The check keeps a click on the icon from running a disabled button.
    if (button.isEnabled()) button.press();
  };
}

void PlaceIcon(ui::PictureBox& icon, ui::CommandButton& button) {
  icon.setPicture("icon:ok");
  icon.setBorderStyle(0);
  // The icon is centred vertically: on a 450-high button it sits 75 below the top.
  icon.move(button.left() + 80, button.top() + (button.height() - 300) / 2, 300, 300);
  icon.setTabStop(false);
  OverlayButton(icon, button);
}

void AddPrintExitButtons(ui::Toolbar& toolbar, int width) {
  toolbar.move(0, 0, width, 600);
  toolbar.add("Print", "打印");
  toolbar.add("Exit", "退出");
}

void ChainEnter(const std::vector<ui::Control*>& order, ui::Control* last) {
  for (std::size_t i = 0; i < order.size(); ++i) {
    ui::Control* next = i + 1 < order.size() ? order[i + 1] : last;
    order[i]->onKeyPress = [next](int& keyAscii) {
      // Other keys pass through, with keyAscii left as typed.
      if (keyAscii != ui::Key::Enter) return;
      // A next control that cannot take the focus leaves the focus where it is.
      if (next && next->canFocus()) next->setFocus();
    };
  }
}

}  // namespace forms
