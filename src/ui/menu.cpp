/*
 * Menu items record only their parent. Their children are found by scanning the form's controls,
 * and whether they are available by walking up the parent chain.
 */
#include "ui/menu.h"

#include "ui/form.h"

namespace ui {

Menu::Menu(Form* form, std::string name, int index) : Control(form, std::move(name), Kind::Menu, index) {
  setBackColor(vbMenuBar);
  setForeColor(vbMenuText);
}

Menu::Menu() : Menu(nullptr, "") {}

void Menu::setCaption(const std::string& c) {
  caption_ = c;
  changed("Caption");
}

void Menu::setChecked(bool v) {
  checked_ = v;
  changed("Checked");
}

void Menu::setPicture(const std::string& resource) {
  picture_ = resource;
  changed("Picture");
}

std::vector<Menu*> Menu::items() const {
  std::vector<Menu*> out;
  if (!form()) return out;
  // The order follows form()->controls(); a menu with no form has no items.
  for (Control* c : form()->controls())
    if (c->kind() == Kind::Menu && static_cast<Menu*>(c)->parent_ == this) out.push_back(static_cast<Menu*>(c));
  return out;
}

bool Menu::available() const {
  // A hidden or disabled ancestor makes the item unavailable.
  for (const Menu* m = this; m; m = m->parent_)
    if (!m->visible() || !m->enabled()) return false;
  return true;
}

}  // namespace ui
