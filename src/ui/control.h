// The base of every control: identity (form, name, index), geometry in
// twips, visibility, enabling, tab order, colours, font, focus and the
// events every control shares.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/colour.h"
#include "ui/constants.h"
#include "ui/event.h"

namespace ui {

class Form;

// A run-time error as the original raised it (invalid property value, a
// row that cannot be removed, a form shown twice modally ...).
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Kind {
  TextBox, Label, CommandButton, CheckBox, OptionButton, ComboBox, ListBox, Frame, PictureBox, Image,
  Shape, Line, Timer, DatePicker, ProgressBar, TabStrip, TreeView, Toolbar, StatusBar, Menu, ImageList,
  FolderChooser, FlexGrid
};

// The kind's name as the original called the control type ("TextBox").
const char* kindName(Kind kind);

struct Font {
  std::string name = "宋体";
  double size = 9;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const Font&) const = default;
};

class Control {
 public:
  Control(const Control&) = delete;
  virtual ~Control();

  Form* form() const { return form_; }
  const std::string& name() const { return name_; }
  int index() const { return index_; }  // -1 outside a control array
  Kind kind() const { return kind_; }
  // "frmX.txtA" or "frmX.Label1(2)", for messages.
  std::string path() const;

  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void setLeft(int v);
  void setTop(int v);
  void setWidth(int v);
  void setHeight(int v);
  void move(int left, int top, int width = -1, int height = -1);  // -1 keeps a size

  bool visible() const { return visible_; }
  void setVisible(bool v);
  bool enabled() const { return enabled_; }
  void setEnabled(bool v);
  int tabIndex() const;
  void setTabIndex(int v);
  bool tabStop() const { return tabStop_; }
  void setTabStop(bool v);
  Colour backColor() const { return backColor_; }
  void setBackColor(Colour c);
  Colour foreColor() const { return foreColor_; }
  void setForeColor(Colour c);
  const Font& font() const { return font_; }
  void setFont(const Font& f);
  void setFontName(const std::string& name);
  void setFontSize(double size);
  void setFontBold(bool bold);
  const std::string& toolTipText() const { return toolTip_; }
  void setToolTipText(const std::string& t);
  const std::string& tag() const { return tag_; }
  void setTag(const std::string& t) { tag_ = t; }

  // The frame, picture box or tab strip the control sits in; null for the form.
  Control* container() const { return container_; }
  void setContainer(Control* c);
  bool isInside(const Control* c) const;  // c is a container above this one

  // Visible (enabled) itself and in every container around it.
  bool isShown() const;
  bool isEnabled() const;
  // The control's type can hold the focus (text boxes, buttons, grids ...).
  virtual bool focusable() const { return false; }
  // Can take the focus now: focusable, loaded, shown and enabled.
  bool canFocus() const;
  // Holds the focus: it is its form's active control and the form is active.
  bool hasFocus() const;
  // Moves the focus here (LostFocus of the old control, then GotFocus). On a
  // form not yet shown it only marks the control to get the focus on
  // activation. Returns false, doing nothing, when the control cannot take it.
  // Called while Enter pressed in its own window is being handled (a walk
  // moving on), it selects the control's whole text first, as Tab does.
  bool setFocus();

  Event<> onClick;
  Event<> onDblClick;
  Event<> onGotFocus;
  Event<> onLostFocus;
  Event<int&, int> onKeyDown;  // keyCode (0 cancels the default action), shift
  Event<int&> onKeyPress;      // keyAscii (the handler may change it; 0 cancels it)
  Event<int&, int> onKeyUp;

  // What the control itself does with user input once its events have run
  // (ui::input calls these; window code does not).
  virtual void keyDownAction(int keyCode, int shift) {}
  virtual void keyPressAction(char32_t ch) {}
  virtual void clickAction() { onClick(); }
  virtual bool takesFocusOnClick() const { return focusable(); }
  // Entered from the keyboard (Tab, or Enter moving on): a box selects its
  // whole text, so that typing replaces it.
  virtual void selectWhole() {}

  // Back to the defaults before the design step; handlers are kept.
  virtual void reset() = 0;

 protected:
  // form == nullptr builds a detached control (the defaults of a reset).
  Control(Form* form, std::string name, Kind kind, int index);
  // Copies properties only; identity stays.
  Control& operator=(const Control& other);
  // Tells the form's observer that a property changed.
  void changed(const char* property);
  // Runs after Enabled changed (timers restart on it).
  virtual void enabledChanged() {}

 private:
  friend class Form;
  void dropFocusIfHeld();

  Form* form_ = nullptr;
  std::string name_;
  int index_ = -1;
  Kind kind_;
  int order_ = 0;

  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  int tabIndex_ = -1;
  bool tabStop_ = true;
  Colour backColor_ = vbButtonFace;
  Colour foreColor_ = vbButtonText;
  Font font_;
  std::string toolTip_;
  std::string tag_;
  Control* container_ = nullptr;
};

// The elements of a control array, created by index in the design step:
// Label1(0), Label1(1) ... Elements persist and are reset on each load.
class ControlArrayBase {
 public:
  explicit ControlArrayBase(std::string name) : name_(std::move(name)) {}
  virtual ~ControlArrayBase() = default;
  ControlArrayBase(const ControlArrayBase&) = delete;
  const std::string& name() const { return name_; }
  virtual std::vector<Control*> elements() const = 0;

 private:
  std::string name_;
};

template <class T>
class ControlArray : public ControlArrayBase {
 public:
  ControlArray(Form* form, std::string name) : ControlArrayBase(std::move(name)), form_(form) {}

  // Creates the element of that index (the design step), or returns it.
  T& add(int index) {
    auto& slot = items_[index];
    if (!slot) slot = std::make_unique<T>(form_, name(), index);
    return *slot;
  }
  // The element; ui::Error when there is none of that index.
  T& operator()(int index) const {
    auto it = items_.find(index);
    if (it == items_.end()) throw Error("Control array element '" + std::to_string(index) + "' doesn't exist: " + name());
    return *it->second;
  }
  T& operator[](int index) const { return (*this)(index); }
  bool exists(int index) const { return items_.count(index) != 0; }
  int count() const { return static_cast<int>(items_.size()); }
  int lbound() const { return items_.empty() ? 0 : items_.begin()->first; }
  int ubound() const { return items_.empty() ? -1 : items_.rbegin()->first; }
  // Calls f(element, index) for each element in index order.
  template <class F>
  void each(F f) const {
    for (auto& [i, c] : items_) f(*c, i);
  }
  std::vector<Control*> elements() const override {
    std::vector<Control*> out;
    for (auto& [i, c] : items_) out.push_back(c.get());
    return out;
  }

 private:
  Form* form_;
  std::map<int, std::unique_ptr<T>> items_;
};

}  // namespace ui
