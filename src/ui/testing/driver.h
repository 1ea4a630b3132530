// Drives windows in tests as a person would. Every act goes through
// ui::input, the path of real input; an act the person could not do (a
// hidden or disabled control, a window under a modal one, a missing entry)
// fails the test through the desktop's failure hook and returns false.
#pragma once

#include <string>
#include <string_view>

#include "ui/constants.h"

namespace ui {
class Control;
class Form;
class FlexGrid;
class ComboBox;
class ListBox;
class CheckBox;
class OptionButton;
class Menu;
class Toolbar;
class TreeView;
class TabStrip;
class DatePicker;
class FolderChooser;
}  // namespace ui

namespace ui::testing {

class TestDesktop;

class Driver {
 public:
  explicit Driver(TestDesktop& desktop) : desktop_(desktop) {}

  // Types the text into the control at its caret, key events per character
  // ('\r' types Enter). The control gets the focus first.
  bool type(Control& c, std::string_view text);
  // Selects all of a text box's (or drop-down combo's) text, then types.
  bool retype(Control& c, std::string_view text);
  // A key (ui::Key::Enter, Escape, Up, F2 ...) pressed in the control.
  bool press(Control& c, int keyCode, int shift = 0);
  bool click(Control& c);
  bool dblClick(Control& c);
  bool clickCell(FlexGrid& grid, int row, int col);
  bool dblClickCell(FlexGrid& grid, int row, int col);
  // Picks a combo entry by index or by its exact text.
  bool choose(ComboBox& combo, int index);
  bool choose(ComboBox& combo, const std::string& text);
  bool choose(ListBox& list, int index);
  bool dblClickItem(ListBox& list, int index);
  // Clicks the check box (ticks or clears it).
  bool tick(CheckBox& box);
  bool select(OptionButton& option);
  bool focus(Control& c);
  bool clickMenu(Menu& menu);
  bool clickButton(Toolbar& toolbar, int index);
  bool clickButton(Toolbar& toolbar, const std::string& key);
  bool clickNode(TreeView& tree, int index);
  bool clickTab(TabStrip& tabs, int index);
  bool pickDate(DatePicker& picker, const std::string& date);
  bool pickFolder(FolderChooser& chooser, const std::string& path);
  // Closes the window by its title bar's close box; true when it unloaded
  // (false also when its QueryUnload or Unload cancelled, which is no failure).
  bool close(Form& form);

 private:
  bool check(bool ok, const char* act, const Control& c, const std::string& detail = "");
  TestDesktop& desktop_;
};

}  // namespace ui::testing
