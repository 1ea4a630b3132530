// The user's input, one entry point per act: the Qt front end feeds real
// keys and clicks through here, and the test driver does the same. Each
// returns false, doing nothing, when the user could not reach the control
// (its window not shown or under a modal window, the control hidden or
// disabled, or unable to take the focus where it must).
#pragma once

#include <string>
#include <string_view>

namespace ui {
class Control;
class Form;
class FlexGrid;
class ComboBox;
class ListBox;
class Menu;
class Toolbar;
class TreeView;
class TabStrip;
class DatePicker;
class FolderChooser;
}  // namespace ui

namespace ui::input {

// Why the user cannot reach the control now ("" when they can).
std::string unreachable(const Control& c);
bool reachable(const Control& c);

// Moves the focus into the control (LostFocus, GotFocus).
bool focus(Control& c);
// The focus moved by Tab: a text box or editable combo box gets its whole
// text selected, then the focus (LostFocus, GotFocus).
void tabTo(Control& next);
// Mouse click: the control takes the focus when its type does, then its
// click action (a button's Click, a check box's tick, an option's choice).
bool click(Control& c);
// Click, then DblClick.
bool dblClick(Control& c);
// A key pressed while the control has the focus (it is focused first):
// Tab moves the focus; Enter clicks the focused or default button and Esc
// the cancel button; otherwise KeyDown, KeyPress (for Enter, Esc, Backspace,
// Space, Ctrl+letter), the control's own action, then KeyUp to whichever
// control has the focus by then. With KeyPreview the form sees each first.
bool key(Control& c, int keyCode, int shift = 0);
// The button Enter presses when `focused` has the focus: that control when
// it is a command button, else the form's default button unless the control
// takes Enter as a line break (a multi-line box); null when none.
Control* enterButton(const Form& form, const Control* focused);
// One typed character: KeyDown, KeyPress (code point), the text change, KeyUp.
// '\r' or '\n' is Enter, '\t' Tab, '\b' Backspace.
bool typeChar(Control& c, char32_t ch);
// Each character of the UTF-8 text in turn; stops when one is refused.
bool type(Control& c, std::string_view text);

// Grid cell click: the grid takes the focus, scrolls the row into view
// (Scroll), makes a scrollable cell current, then Click.
bool clickCell(FlexGrid& grid, int row, int col);
// clickCell, then DblClick.
bool dblClickCell(FlexGrid& grid, int row, int col);
// Picks a combo entry from its list: DropDown, then Click.
bool choose(ComboBox& combo, int index);
bool choose(ListBox& list, int index);
bool dblClickItem(ListBox& list, int index);
// A menu item whose path is visible and enabled, on a window taking input.
bool clickMenu(Menu& menu);
// A toolbar button (not a separator, visible, enabled): ButtonClick.
bool clickButton(Toolbar& toolbar, int index);
// A tree node: selected, NodeClick.
bool clickNode(TreeView& tree, int index);
// A tab: selected, Click.
bool clickTab(TabStrip& tabs, int index);
// A date picked in the calendar: Change when it differs.
bool pickDate(DatePicker& picker, const std::string& date);
// A folder chosen in the drive and folder lists: Change when it differs.
bool pickFolder(FolderChooser& chooser, const std::string& path);
// The title bar's close box: QueryUnload (mode vbFormControlMenu), Unload.
// Returns whether the window is unloaded; false without a close box.
bool close(Form& form);

}  // namespace ui::input
