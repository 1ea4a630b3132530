/*
 * Acts as a user would on controls and windows. Each entry point first checks that the control is
 * reachable: its window is loaded, shown and not under a modal window, and the control itself is
 * shown and enabled. Where a real click or key would, it gives the control the focus, then raises
 * events and runs the control's own actions in the order a user's input would. After each handler,
 * usable is checked again, because handlers can hide, disable or unload things. An Act object
 * marks, for the length of a call, whether the act is an Enter press in a window. The functions
 * return false when the input could not reach its target.
 */
#include "ui/input.h"

#include "ui/common_controls.h"
#include "ui/flexgrid.h"
#include "ui/form.h"
#include "ui/lists.h"
#include "ui/menu.h"
#include "ui/misc_controls.h"
#include "ui/session.h"
#include "ui/text_controls.h"
#include "ui/utf8.h"

namespace ui::input {
namespace {

bool usable(const Control& c) {
  const Form* f = c.form();
  return f && f->loaded() && f->visible() && c.isShown() && c.isEnabled();
}

// The character a non-character key types, 0 for none.
char32_t charOfKey(int keyCode, int shift) {
  // Ctrl with a letter gives control codes 1–26: Ctrl+C (67) gives 3. Ctrl with any other key
  // types nothing.
  if (shift & vbCtrlMask) return keyCode >= 'A' && keyCode <= 'Z' ? static_cast<char32_t>(keyCode - 64) : 0;
  switch (keyCode) {
    case Key::Enter: return 13;
    case Key::Escape: return 27;
    case Key::Back: return 8;
    case Key::Space: return 32;
    default: break;
  }
  // Letters are lowercase unless Shift is held: 'A' (65) becomes 'a' (97). Digits ignore Shift.
  if (keyCode >= 'A' && keyCode <= 'Z') return static_cast<char32_t>(shift & vbShiftMask ? keyCode : keyCode + 32);
  if (keyCode >= '0' && keyCode <= '9') return static_cast<char32_t>(keyCode);
  return 0;
}

// The key code and shift state of a typed character.
int keyOfChar(char32_t ch, int& shift) {
  shift = 0;
  // Lowercase letters map to their uppercase key codes without Shift; uppercase ones add Shift.
  if (ch >= 'a' && ch <= 'z') return static_cast<int>(ch - 32);
  if (ch >= 'A' && ch <= 'Z') {
    shift = vbShiftMask;
    return static_cast<int>(ch);
  }
  if ((ch >= '0' && ch <= '9') || ch == ' ') return static_cast<int>(ch);
  switch (ch) {
    case '.': return 190;
    case '-': return 189;
    case ',': return 188;
    case '/': return 191;
    case ';': return 186;
    case '=': return 187;
    default: break;
  }
  // Any other ASCII character is given Shift and the same key code 0xBA; characters beyond ASCII
  // get ImeProcessed.
  if (ch < 0x80) {
    shift = vbShiftMask;
    return 0xBA;
  }
  return Key::ImeProcessed;
}

// KeyDown, KeyPress and KeyUp with the control's own actions between them.
void deliver(Control& c, int keyCode, int shift, char32_t ch) {
  Form& f = *c.form();
  int kc = keyCode;
  // With KeyPreview, the form sees each event first and can set the code to 0 to keep it from the
  // control.
  if (f.keyPreview()) f.raiseKeyDown(kc, shift);
  if (kc != 0 && f.loaded()) c.onKeyDown(kc, shift);
  if (kc != 0 && usable(c)) c.keyDownAction(kc, shift);
  if (ch != 0 && f.loaded()) {
    int ka = static_cast<int>(ch);
    if (f.keyPreview()) f.raiseKeyPress(ka);
    if (ka != 0 && f.loaded()) c.onKeyPress(ka);
    if (ka != 0 && usable(c)) c.keyPressAction(static_cast<char32_t>(ka));
  }
  if (!f.loaded()) return;
  int ku = keyCode;
  if (f.keyPreview()) f.raiseKeyUp(ku, shift);
  // KeyUp carries the original key code rather than the one KeyDown handlers may have changed. It
  // goes to the control that has the focus now, which handlers may have moved.
  Control* now = f.activeControl();
  if (ku != 0 && now && now->hasFocus()) now->onKeyUp(ku, shift);
}

// The kind of act under way, for the length of one input call: Enter in a
// window (focus moved by its handlers selects a box's whole text) or any
// other act (keyForm null). Nested acts, in a modal window opened by a
// handler, set their own and give the outer one back.
class Act {
 public:
  // Replaces the session's keyboard form with this act's own and restores the saved one on exit,
  // so a nested act in a modal window doesn't leave its value behind.
  Act(const Control& c, bool keyboard) : session_(c.form() ? &c.form()->session() : nullptr) {
    if (!session_) return;
    saved_ = session_->keyboardForm();
    session_->setKeyboardForm(keyboard ? c.form() : nullptr);
  }
  ~Act() {
    if (session_) session_->setKeyboardForm(saved_);
  }
  Act(const Act&) = delete;
  Act& operator=(const Act&) = delete;

 private:
  Session* session_;
  Form* saved_ = nullptr;
};

bool ensureFocus(Control& c) {
  if (c.hasFocus()) return true;
  return focus(c) && c.hasFocus();
}

}  // namespace

// An empty string means the control is reachable; otherwise the first failing check, in
// window-to-control order, names the reason.
std::string unreachable(const Control& c) {
  const Form* f = c.form();
  if (!f) return "it belongs to no window";
  if (!f->loaded()) return "its window " + f->name() + " is not loaded";
  if (!f->visible()) return "its window " + f->name() + " is not shown";
  if (!f->session().acceptsInput(*f)) return "its window is under the modal window " + f->session().topModal()->name();
  if (!c.isShown()) return "it is hidden";
  if (!c.isEnabled()) return "it is disabled";
  return "";
}

bool reachable(const Control& c) { return unreachable(c).empty(); }

void tabTo(Control& next) {
  // Reached by Tab, a box has its whole text selected (GotFocus may choose otherwise).
  next.selectWhole();
  next.setFocus();
}

bool focus(Control& c) {
  if (!reachable(c) || !c.canFocus()) return false;
  return c.setFocus();
}

// Controls that take the focus on click get it first, and the click fails if they can't. If
// GotFocus handlers leave the control unusable, the click still counts but its action doesn't run.
bool click(Control& c) {
  if (!reachable(c)) return false;
  Act act(c, false);
  if (c.takesFocusOnClick()) {
    if (!ensureFocus(c)) return false;
    if (!usable(c)) return true;
  }
  c.clickAction();
  return true;
}

bool dblClick(Control& c) {
  if (!click(c)) return false;
  if (usable(c)) c.onDblClick();
  return true;
}

// Tab, Enter and Escape handled here go straight to focus moves or button clicks, and the control
// sees no key events for them.
bool key(Control& c, int keyCode, int shift) {
  if (!reachable(c) || !ensureFocus(c)) return false;
  // Enter moves on from box to box (Tab selects by itself).
  Act act(c, keyCode == Key::Enter);
  Form& f = *c.form();
  if (keyCode == Key::Tab && !(shift & (vbCtrlMask | vbAltMask))) {
    if (Control* next = f.nextTabStop(&c, shift & vbShiftMask ? -1 : +1)) tabTo(*next);
    return true;
  }
  if (keyCode == Key::Enter && !(shift & (vbCtrlMask | vbAltMask))) {
    // The button takes Enter before the control's own handlers.
    if (Control* b = enterButton(f, &c)) {
      b->onClick();
      return true;
    }
  }
  if (keyCode == Key::Escape) {
    if (Control* cancel = f.cancelButton()) {
      cancel->onClick();
      return true;
    }
  }
  deliver(c, keyCode, shift, charOfKey(keyCode, shift));
  return true;
}

Control* enterButton(const Form& form, const Control* focused) {
  // A focused command button takes Enter itself, and a multi-line text box keeps Enter for a line
  // break; any other control passes it to the default button.
  if (focused && focused->kind() == Kind::CommandButton) return const_cast<Control*>(focused);
  const bool lineBreak =
      focused && focused->kind() == Kind::TextBox && static_cast<const TextBox*>(focused)->multiLine();
  return lineBreak ? nullptr : form.defaultButton();
}

// Enter, Tab and Backspace characters go through key so that they get its special handling.
bool typeChar(Control& c, char32_t ch) {
  if (ch == '\r' || ch == '\n') return key(c, Key::Enter);
  if (ch == '\t') return key(c, Key::Tab);
  if (ch == '\b') return key(c, Key::Back);
  if (!reachable(c) || !ensureFocus(c)) return false;
  Act act(c, false);
  int shift = 0;
  int code = keyOfChar(ch, shift);
  deliver(c, code, shift, ch);
  return true;
}

// Stops at the first character refused; characters typed before it stay typed.
bool type(Control& c, std::string_view text) {
  for (char32_t ch : utf8::decode(text))
    if (!typeChar(c, ch)) return false;
  return true;
}

bool clickCell(FlexGrid& grid, int row, int col) {
  if (!reachable(grid) || row < 0 || row >= grid.rows() || col < 0 || col >= grid.cols()) return false;
  Act act(grid, false);
  if (!ensureFocus(grid)) return false;
  // The row is scrolled into view before the click, as a user could only click a visible row.
  if (!grid.rowIsVisible(row)) grid.showRow(row);
  if (usable(grid)) grid.clickCell(row, col);
  return true;
}

bool dblClickCell(FlexGrid& grid, int row, int col) {
  if (!clickCell(grid, row, col)) return false;
  if (usable(grid)) grid.onDblClick();
  return true;
}

bool choose(ComboBox& combo, int index) {
  // A locked combo refuses the choice. DropDown fires first, and its handler may change the list,
  // so the index is checked again before choosing.
  if (!reachable(combo) || index < 0 || index >= combo.listCount() || combo.locked()) return false;
  Act act(combo, false);
  if (!ensureFocus(combo)) return false;
  combo.onDropDown();
  if (usable(combo) && index < combo.listCount()) combo.choose(index);
  return true;
}

bool choose(ListBox& list, int index) {
  if (!reachable(list) || index < 0 || index >= list.listCount()) return false;
  Act act(list, false);
  if (!ensureFocus(list)) return false;
  if (usable(list)) list.choose(index);
  return true;
}

bool dblClickItem(ListBox& list, int index) {
  if (!choose(list, index)) return false;
  if (usable(list)) list.onDblClick();
  return true;
}

bool clickMenu(Menu& menu) {
  Form* f = menu.form();
  if (!f || !f->session().acceptsInput(*f) || !menu.available() || menu.isSeparator()) return false;
  Act act(menu, false);
  menu.onClick();
  return true;
}

// Toolbar buttons are counted from 1.
bool clickButton(Toolbar& toolbar, int index) {
  if (!reachable(toolbar) || index < 1 || index > toolbar.count()) return false;
  Act act(toolbar, false);
  return toolbar.press(index);
}

bool clickNode(TreeView& tree, int index) {
  if (!reachable(tree) || index < 1 || index > tree.count()) return false;
  if (!ensureFocus(tree)) return false;
  tree.select(index);
  tree.onNodeClick(tree.node(index));
  return true;
}

bool clickTab(TabStrip& tabs, int index) {
  if (!reachable(tabs) || index < 1 || index > tabs.count()) return false;
  if (!ensureFocus(tabs)) return false;
  // Clicking the tab that is already selected raises only Click; clicking another tab selects it.
  if (tabs.selectedIndex() == index) tabs.onClick();
  else tabs.select(index);
  return true;
}

bool pickDate(DatePicker& picker, const std::string& date) {
  if (!reachable(picker) || !ensureFocus(picker)) return false;
  picker.setValue(date);
  return true;
}

bool pickFolder(FolderChooser& chooser, const std::string& path) {
  if (!reachable(chooser) || !ensureFocus(chooser)) return false;
  chooser.setPath(path);
  return true;
}

bool close(Form& form) {
  // Like the title bar's close box: it needs the control box and a window that accepts input. The
  // result is unload's, false when QueryUnload or Unload cancels.
  if (!form.loaded() || !form.visible() || !form.controlBox() || !form.session().acceptsInput(form)) return false;
  return form.unload(vbFormControlMenu);
}

}  // namespace ui::input
