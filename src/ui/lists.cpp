/*
 * Keeps item texts and their per-item data in two parallel vectors of ItemList, which ComboBox and
 * ListBox wrap with a selected index, change notices and Click or Change events. Every index check
 * goes through item(), which throws ui::Error. Adding or removing items shifts the index so the
 * same item stays selected. Key handlers turn arrows, Home/End, F4 and typed characters into
 * setListIndex calls or combo edits, and each edit records an undo step and matches the text
 * against the list again.
 */
#include "ui/lists.h"

#include <algorithm>

#include "ui/desktop.h"
#include "ui/form.h"
#include "ui/utf8.h"

namespace ui {

// --- ItemList

const std::string& ItemList::item(int i) const {
  // Valid indices are 0..count()-1; itemData, setItemData, erase and set call item() only for this
  // check and discard its result.
  if (i < 0 || i >= count()) throw Error("Invalid property array index");
  return items_[i];
}

long ItemList::itemData(int i) const {
  item(i);
  return data_[i];
}

void ItemList::setItemData(int i, long v) {
  item(i);
  data_[i] = v;
}

int ItemList::findExact(const std::string& text) const {
  for (int i = 0; i < count(); ++i)
    if (utf8::equalsNoCase(items_[i], text)) return i;
  return -1;
}

// Tries every index once, starting just after 'after' and ending on 'after' itself: with 3 items
// and after=1 it tries 2, 0, 1, and with after=-1 it tries 0, 1, 2. An empty list skips the loop,
// so the modulo never divides by zero.
int ItemList::findStarting(char32_t ch, int after) const {
  int n = count();
  for (int k = 1; k <= n; ++k) {
    int i = ((after < 0 ? -1 : after) + k) % n;
    if (utf8::startsWithNoCase(items_[i], ch)) return i;
  }
  return -1;
}

int ItemList::insert(const std::string& item, int index) {
  if (index < -1 || index > count()) throw Error("Invalid argument");
  if (index == -1) {
    index = count();
    // upper_bound uses std::string's byte-wise, case-sensitive order and places the item after any
    // equal ones: inserting "b" into {"a","c"} gives index 1.
    if (sorted_) index = static_cast<int>(std::upper_bound(items_.begin(), items_.end(), item) - items_.begin());
  }
  items_.insert(items_.begin() + index, item);
  data_.insert(data_.begin() + index, 0);
  return index;
}

void ItemList::erase(int index) {
  item(index);
  items_.erase(items_.begin() + index);
  data_.erase(data_.begin() + index);
}

void ItemList::eraseAll() {
  items_.clear();
  data_.clear();
}

void ItemList::set(int i, const std::string& text) {
  item(i);
  items_[i] = text;
}

// --- ComboBox

ComboBox::ComboBox(Form* form, std::string name, int index) : Control(form, std::move(name), Kind::ComboBox, index) {
  setBackColor(vbWindowBackground);
  setForeColor(vbWindowText);
}

ComboBox::ComboBox() : ComboBox(nullptr, "") {}

void ComboBox::setStyle(ComboStyle s) {
  style_ = s;
  changed("Style");
}

bool ComboBox::setText(const std::string& t) {
  if (style_ == cbDropDownList) {
    int i = findExact(t);
    if (i < 0) return false;
    setListIndex(i);
    return true;
  }
  std::string before = edit_.text;
  edit_.assign(t);
  // The index is matched directly, not through setListIndex, so editing the text fires Change but
  // no Click.
  listIndex_ = findExact(t);
  editTextChanged(before);
  return true;
}

void ComboBox::editTextChanged(const std::string& before) {
  if (edit_.text == before) return;
  changed("Text");
  onChange();
}

void ComboBox::setListIndex(int i) {
  if (i < -1 || i >= count()) throw Error("Invalid property value");
  if (i == -1) {
    // Choosing none when nothing is chosen and the text is empty does nothing and fires no Click;
    // a non-negative index fires Click even when that item is already chosen.
    if (listIndex_ == -1 && edit_.text.empty()) return;
    listIndex_ = -1;
    edit_.assign("");
    changed("ListIndex");
    onClick();
    return;
  }
  listIndex_ = i;
  edit_.assign(item(i));
  changed("ListIndex");
  onClick();
}

void ComboBox::setList(int i, const std::string& text) {
  set(i, text);
  changed("List");
}

void ComboBox::addItem(const std::string& text, int index) {
  int at = insert(text, index);
  // Keeps the same item selected: with listIndex_ 2 and a new item at 1, the selection moves to 3.
  if (listIndex_ >= at) ++listIndex_;
  changed("List");
}

void ComboBox::removeItem(int index) {
  erase(index);
  if (listIndex_ == index) {
    listIndex_ = -1;
    if (style_ == cbDropDownList) edit_.assign("");
  } else if (listIndex_ > index) {
    --listIndex_;
  }
  changed("List");
}

void ComboBox::clear() {
  eraseAll();
  listIndex_ = -1;
  edit_.assign("");
  changed("List");
}

void ComboBox::choose(int i) { setListIndex(i); }

void ComboBox::keyDownAction(int keyCode, int shift) {
  if (keyCode == Key::Down || keyCode == Key::Up) {
    // Alt+Up/Down, or an arrow on an empty list, opens the list instead of moving. Otherwise the
    // index stops at the ends, and from -1 both Down and Up give 0.
    if ((shift & vbAltMask) || count() == 0) {
      onDropDown();
      return;
    }
    int i = keyCode == Key::Down ? std::min(listIndex_ + 1, count() - 1) : std::max(listIndex_ - 1, 0);
    if (i != listIndex_) setListIndex(i);
    return;
  }
  if (keyCode == Key::F4) {
    onDropDown();
    return;
  }
  if (style_ == cbDropDownList) return;
  if (keyCode == Key::Delete) {
    if (locked_) return;
    EditBuffer before = edit_;
    edit_.deleteForward();
    edit_.rememberForUndo(before);
    listIndex_ = findExact(edit_.text);
    editTextChanged(before.text);
    return;
  }
  edit_.moveCaret(keyCode, shift & vbShiftMask);
  changed("Selection");
}

void ComboBox::keyPressAction(char32_t ch) {
  if (locked_) return;
  if (style_ == cbDropDownList) {
    // Control characters are ignored; a printable one jumps to the next item starting with it,
    // wrapping round, so repeating a letter cycles through its items.
    if (ch < 32) return;
    int i = findStarting(ch, listIndex_);
    if (i >= 0) setListIndex(i);
    return;
  }
  EditBuffer before = edit_;
  Desktop* desktop = form() ? &form()->desktop() : nullptr;
  // When EditShortcut takes the character, the code still falls through to the undo record and the
  // text comparison, so any edit it made fires Change.
  if (EditShortcut(edit_, ch, desktop, {locked_, false, false, 0})) {
    changed("Selection");
  } else if (ch == 8) {
    edit_.backspace();
  } else if (ch >= 32) {
    edit_.insert(utf8::encode(ch));
  } else {
    return;
  }
  edit_.rememberForUndo(before);
  listIndex_ = findExact(edit_.text);
  editTextChanged(before.text);
}

// --- ListBox

ListBox::ListBox(Form* form, std::string name, int index) : Control(form, std::move(name), Kind::ListBox, index) {
  setBackColor(vbWindowBackground);
  setForeColor(vbWindowText);
}

ListBox::ListBox() : ListBox(nullptr, "") {}

void ListBox::setListIndex(int i) {
  if (i < -1 || i >= count()) throw Error("Invalid property value");
  // Only a repeated -1 is skipped; selecting the current item again fires Click again.
  if (i == -1 && listIndex_ == -1) return;
  listIndex_ = i;
  changed("ListIndex");
  onClick();
}

void ListBox::setList(int i, const std::string& text) {
  set(i, text);
  changed("List");
}

std::string ListBox::text() const { return listIndex_ >= 0 ? item(listIndex_) : std::string(); }

void ListBox::addItem(const std::string& text, int index) {
  int at = insert(text, index);
  if (listIndex_ >= at) ++listIndex_;
  changed("List");
}

void ListBox::removeItem(int index) {
  erase(index);
  if (listIndex_ == index) listIndex_ = -1;
  else if (listIndex_ > index) --listIndex_;
  changed("List");
}

void ListBox::clear() {
  eraseAll();
  listIndex_ = -1;
  topIndex_ = 0;
  changed("List");
}

void ListBox::choose(int i) { setListIndex(i); }

void ListBox::keyDownAction(int keyCode, int shift) {
  if (count() == 0) return;
  int i = listIndex_;
  switch (keyCode) {
    case Key::Down: i = std::min(i + 1, count() - 1); break;
    case Key::Up: i = std::max(i - 1, 0); break;
    case Key::Home: i = 0; break;
    case Key::End: i = count() - 1; break;
    default: return;
  }
  if (i != listIndex_) setListIndex(i);
}

void ListBox::keyPressAction(char32_t ch) {
  if (ch < 32) return;
  int i = findStarting(ch, listIndex_);
  if (i >= 0 && i != listIndex_) setListIndex(i);
}

}  // namespace ui
