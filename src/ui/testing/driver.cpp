/*
 * Performs each test act through ui::input and turns a refused act into a test failure. Every
 * method returns input's result through check, which on false builds "cannot <act> <control path>:
 * <reason>" and hands it to the desktop's fail hook. Overloads that take a combo text or a toolbar
 * key first turn it into an index, then reuse the index overload. close tests the window itself
 * and reports its own reason.
 */
#include "ui/testing/driver.h"

#include "ui/common_controls.h"
#include "ui/flexgrid.h"
#include "ui/form.h"
#include "ui/buttons.h"
#include "ui/input.h"
#include "ui/lists.h"
#include "ui/menu.h"
#include "ui/misc_controls.h"
#include "ui/session.h"
#include "ui/testing/test_desktop.h"
#include "ui/text_controls.h"

namespace ui::testing {

// The reason from input::unreachable comes first; detail is used only when that reason is empty,
// and the focus wording only when both are empty. Example: clickCell(grid, 5, 2) where unreachable
// gives "" yields "cannot click a cell of <path>: no cell (5, 2)".
bool Driver::check(bool ok, const char* act, const Control& c, const std::string& detail) {
  if (ok) return true;
  std::string why = input::unreachable(c);
  if (why.empty()) why = detail.empty() ? "it cannot take the focus" : detail;
  desktop_.fail(std::string("cannot ") + act + " " + c.path() + ": " + why);
  return false;
}

bool Driver::type(Control& c, std::string_view text) { return check(input::type(c, text), "type into", c); }

bool Driver::retype(Control& c, std::string_view text) {
  // Either a successful focus or a control that already holds the focus counts as success.
  if (!check(input::focus(c) || c.hasFocus(), "type into", c)) return false;
  if (c.kind() == Kind::TextBox) {
    auto& t = static_cast<TextBox&>(c);
    // The start goes first because setSelLength keeps the current start. The length is a byte
    // count, but EditBuffer::select clamps it to the characters after the start, so the whole text
    // is still selected.
    t.setSelStart(0);
    t.setSelLength(static_cast<int>(t.text().size()));
  } else if (c.kind() == Kind::ComboBox) {
    auto& b = static_cast<ComboBox&>(c);
    b.setSelStart(0);
    b.setSelLength(static_cast<int>(b.text().size()));
  }
  // Other kinds get no selection, so the text goes in at the caret.
  return type(c, text);
}

bool Driver::press(Control& c, int keyCode, int shift) {
  return check(input::key(c, keyCode, shift), "press a key in", c);
}

bool Driver::click(Control& c) { return check(input::click(c), "click", c); }

bool Driver::dblClick(Control& c) { return check(input::dblClick(c), "double-click", c); }

bool Driver::clickCell(FlexGrid& grid, int row, int col) {
  return check(input::clickCell(grid, row, col), "click a cell of", grid,
               "no cell (" + std::to_string(row) + ", " + std::to_string(col) + ")");
}

bool Driver::dblClickCell(FlexGrid& grid, int row, int col) {
  return check(input::dblClickCell(grid, row, col), "double-click a cell of", grid,
               "no cell (" + std::to_string(row) + ", " + std::to_string(col) + ")");
}

bool Driver::choose(ComboBox& combo, int index) {
  // A lock is reported before a bad index, since it explains the refusal whatever the index.
  return check(input::choose(combo, index), "choose in", combo,
               combo.locked() ? "it is locked" : "no entry " + std::to_string(index));
}

bool Driver::choose(ComboBox& combo, const std::string& text) {
  int i = combo.findExact(text);
  // An unknown text fails here without touching input. A known one goes through the index
  // overload, so a locked combo still reports "it is locked".
  if (i < 0) return check(false, "choose in", combo, "no entry \"" + text + "\"");
  return choose(combo, i);
}

bool Driver::choose(ListBox& list, int index) {
  return check(input::choose(list, index), "choose in", list, "no entry " + std::to_string(index));
}

bool Driver::dblClickItem(ListBox& list, int index) {
  return check(input::dblClickItem(list, index), "double-click in", list, "no entry " + std::to_string(index));
}

bool Driver::tick(CheckBox& box) { return click(box); }

bool Driver::select(OptionButton& option) { return click(option); }

bool Driver::focus(Control& c) { return check(input::focus(c), "focus", c); }

bool Driver::clickMenu(Menu& menu) {
  return check(input::clickMenu(menu), "click menu item", menu,
               menu.isSeparator() ? "it is a separator" : "it or a menu above it is hidden or disabled");
}

bool Driver::clickButton(Toolbar& toolbar, int index) {
  return check(input::clickButton(toolbar, index), "click a button of", toolbar,
               "button " + std::to_string(index) + " is missing, a separator, hidden or disabled");
}

bool Driver::clickButton(Toolbar& toolbar, const std::string& key) {
  // Toolbar buttons are numbered from 1 to count inclusive. The first button whose key matches is
  // clicked.
  for (int i = 1; i <= toolbar.count(); ++i)
    if (toolbar.button(i).key() == key) return clickButton(toolbar, i);
  return check(false, "click a button of", toolbar, "no button keyed \"" + key + "\"");
}

bool Driver::clickNode(TreeView& tree, int index) {
  return check(input::clickNode(tree, index), "click a node of", tree, "no node " + std::to_string(index));
}

bool Driver::clickTab(TabStrip& tabs, int index) {
  return check(input::clickTab(tabs, index), "click a tab of", tabs, "no tab " + std::to_string(index));
}

bool Driver::pickDate(DatePicker& picker, const std::string& date) {
  return check(input::pickDate(picker, date), "pick a date in", picker);
}

bool Driver::pickFolder(FolderChooser& chooser, const std::string& path) {
  return check(input::pickFolder(chooser, path), "pick a folder in", chooser);
}

bool Driver::close(Form& form) {
  // Checked by hand because the refusal reasons depend on the window's state. The order of the
  // tests decides which reason is given: not loaded or hidden first, then no close box, and only
  // then a modal window above it.
  if (!form.loaded() || !form.visible() || !form.controlBox() || !form.session().acceptsInput(form)) {
    desktop_.fail("cannot close " + form.name() + ": " +
                  (!form.loaded() || !form.visible() ? "it is not shown"
                   : !form.controlBox()              ? "it has no close box"
                                                     : "it is under a modal window"));
    return false;
  }
  // A false here means the window stayed loaded. It is returned without going through fail.
  return input::close(form);
}

}  // namespace ui::testing
