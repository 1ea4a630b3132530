// Combo boxes (drop-down combo, drop-down list) and list boxes.
#pragma once

#include <string>
#include <vector>

#include "ui/control.h"
#include "ui/text_edit.h"

namespace ui {

enum ComboStyle { cbDropDownCombo = 0, cbSimpleCombo = 1, cbDropDownList = 2 };

// The list part shared by combo and list boxes.
class ItemList {
 public:
  int count() const { return static_cast<int>(items_.size()); }
  const std::string& item(int i) const;  // ui::Error when out of range
  const std::vector<std::string>& items() const { return items_; }
  long itemData(int i) const;
  void setItemData(int i, long v);
  bool sorted() const { return sorted_; }
  void setSorted(bool v) { sorted_ = v; }
  // Index of the item equal to text (ASCII letters without regard to case), or -1.
  int findExact(const std::string& text) const;
  // Index of the first item after 'after' starting with ch (wrapping), or -1.
  int findStarting(char32_t ch, int after) const;

 protected:
  int insert(const std::string& item, int index);  // returns where it went
  void erase(int index);
  void eraseAll();
  void set(int i, const std::string& item);

 private:
  std::vector<std::string> items_;
  std::vector<long> data_;
  bool sorted_ = false;
};

class ComboBox : public Control, public ItemList {
 public:
  ComboBox(Form* form, std::string name, int index = -1);
  ComboBox();

  ComboStyle style() const { return style_; }
  void setStyle(ComboStyle s);
  const std::string& text() const { return edit_.text; }
  // Drop-down combo: sets the edit text, Change when it differs (no Click);
  // ListIndex becomes the exactly matching item or -1. Drop-down list: chooses
  // the item with that text (Click); false, changing nothing, when none has it.
  bool setText(const std::string& t);
  int listIndex() const { return listIndex_; }
  // Chooses an item by code: its text shows and Click fires (Change does
  // not). -1 chooses none. ui::Error when out of range.
  void setListIndex(int i);
  int listCount() const { return count(); }
  const std::string& list(int i) const { return item(i); }
  void setList(int i, const std::string& item);
  // Adds an item at index (-1: at the end, or in order when sorted).
  void addItem(const std::string& item, int index = -1);
  void removeItem(int index);
  // Empties the list and the text; no event.
  void clear();
  bool locked() const { return locked_; }
  void setLocked(bool v) { locked_ = v; }
  int selStart() const { return edit_.selStart; }
  void setSelStart(int v) { edit_.select(v, 0); }
  int selLength() const { return edit_.selLength; }
  void setSelLength(int v) { edit_.select(edit_.selStart, v); }
  std::string selText() const { return edit_.selected(); }
  void selectWhole() override {
    edit_.selectAll();
    changed("Selection");
  }

  Event<> onChange;    // edit text changed (drop-down combo)
  Event<> onDropDown;  // the list is about to open

  // The user picks item i from the list: Click (and no Change).
  void choose(int i);

  bool focusable() const override { return true; }
  void keyDownAction(int keyCode, int shift) override;
  void keyPressAction(char32_t ch) override;
  void clickAction() override { onDropDown(); }
  void reset() override { *this = ComboBox(); }

 private:
  void editTextChanged(const std::string& before);
  ComboStyle style_ = cbDropDownCombo;
  EditBuffer edit_;
  int listIndex_ = -1;
  bool locked_ = false;
};

class ListBox : public Control, public ItemList {
 public:
  ListBox(Form* form, std::string name, int index = -1);
  ListBox();

  int listIndex() const { return listIndex_; }
  // Selects by code; Click fires. -1 selects none. ui::Error when out of range.
  void setListIndex(int i);
  int listCount() const { return count(); }
  const std::string& list(int i) const { return item(i); }
  void setList(int i, const std::string& item);
  // The selected item's text, "" when none.
  std::string text() const;
  void addItem(const std::string& item, int index = -1);
  void removeItem(int index);
  void clear();
  int topIndex() const { return topIndex_; }
  void setTopIndex(int i) { topIndex_ = i; }

  // The user clicks item i: selected, Click.
  void choose(int i);

  bool focusable() const override { return true; }
  void keyDownAction(int keyCode, int shift) override;
  void keyPressAction(char32_t ch) override;
  void clickAction() override {}
  void reset() override { *this = ListBox(); }

 private:
  int listIndex_ = -1;
  int topIndex_ = 0;
};

}  // namespace ui
