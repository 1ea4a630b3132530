// Menu items: controls of the form in a tree by parent; top-level menus have
// no parent. Items keep the declaration order of the form's members.
#pragma once

#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

class Menu : public Control {
 public:
  Menu(Form* form, std::string name, int index = -1);
  Menu();

  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& c);  // "-" makes a separator
  bool isSeparator() const { return caption_ == "-"; }
  bool checked() const { return checked_; }
  void setChecked(bool v);
  // Bitmap shown beside the item (resource name).
  const std::string& picture() const { return picture_; }
  void setPicture(const std::string& resource);
  Menu* parent() const { return parent_; }
  void setParent(Menu* parent) { parent_ = parent; }
  void setParent(Menu& parent) { parent_ = &parent; }
  // The items under this one, in declaration order.
  std::vector<Menu*> items() const;
  // Visible and enabled, and so are all the menus above it.
  bool available() const;

  void reset() override { *this = Menu(); }

 private:
  std::string caption_;
  bool checked_ = false;
  std::string picture_;
  Menu* parent_ = nullptr;
};

}  // namespace ui
