/*
 * Shared behaviour of every control. A control registers with its form on construction and
 * unregisters on destruction. Each property setter reports through changed, which forwards to the
 * form's notify when there is a form. Geometry setters all funnel into move, and shown and enabled
 * states walk the container chain. Focus requests pass through canFocus to the form, which holds
 * the active control.
 */
#include "ui/control.h"

#include "ui/form.h"
#include "ui/session.h"

namespace ui {

const char* kindName(Kind kind) {
  switch (kind) {
    case Kind::TextBox: return "TextBox";
    case Kind::Label: return "Label";
    case Kind::CommandButton: return "CommandButton";
    case Kind::CheckBox: return "CheckBox";
    case Kind::OptionButton: return "OptionButton";
    case Kind::ComboBox: return "ComboBox";
    case Kind::ListBox: return "ListBox";
    case Kind::Frame: return "Frame";
    case Kind::PictureBox: return "PictureBox";
    case Kind::Image: return "Image";
    case Kind::Shape: return "Shape";
    case Kind::Line: return "Line";
    case Kind::Timer: return "Timer";
    case Kind::DatePicker: return "DatePicker";
    case Kind::ProgressBar: return "ProgressBar";
    case Kind::TabStrip: return "TabStrip";
    case Kind::TreeView: return "TreeView";
    case Kind::Toolbar: return "Toolbar";
    case Kind::StatusBar: return "StatusBar";
    case Kind::Menu: return "Menu";
    case Kind::ImageList: return "ImageList";
    case Kind::FolderChooser: return "FolderChooser";
    case Kind::FlexGrid: return "FlexGrid";
  }
  // Reached only for a value outside the enumerators.
  return "Control";
}

Control::Control(Form* form, std::string name, Kind kind, int index)
    : form_(form), name_(std::move(name)), index_(index), kind_(kind) {
  if (form_) form_->registerControl(this);
}

Control::~Control() {
  if (form_) form_->unregisterControl(this);
}

// The form, name, index, kind, tab order and event handlers are not copied, so a reset control
// stays the same registered object.
Control& Control::operator=(const Control& o) {
  left_ = o.left_;
  top_ = o.top_;
  width_ = o.width_;
  height_ = o.height_;
  visible_ = o.visible_;
  enabled_ = o.enabled_;
  tabIndex_ = o.tabIndex_;
  tabStop_ = o.tabStop_;
  backColor_ = o.backColor_;
  foreColor_ = o.foreColor_;
  font_ = o.font_;
  toolTip_ = o.toolTip_;
  tag_ = o.tag_;
  container_ = o.container_;
  return *this;
}

std::string Control::path() const {
  // Example: form frmX, name Label1 and index 2 give "frmX.Label1(2)"; index -1 adds nothing, and
  // a detached control yields just its name.
  std::string p = form_ ? form_->name() + "." + name_ : name_;
  if (index_ >= 0) p += "(" + std::to_string(index_) + ")";
  return p;
}

void Control::changed(const char* property) {
  if (form_) form_->notify(this, property);
}

// Each single-coordinate setter goes through move, so one "Geometry" notification covers any
// geometry change.
void Control::setLeft(int v) { move(v, top_); }
void Control::setTop(int v) { move(left_, v); }
void Control::setWidth(int v) { move(left_, top_, v, height_); }
void Control::setHeight(int v) { move(left_, top_, width_, v); }

void Control::move(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  // Negative sizes keep the current size, so move(10, 20) changes only the position.
  if (width >= 0) width_ = width;
  if (height >= 0) height_ = height;
  changed("Geometry");
}

void Control::setVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  // Hiding or disabling lets the form take the focus away before observers hear of the change.
  if (!v) dropFocusIfHeld();
  changed("Visible");
}

void Control::setEnabled(bool v) {
  if (enabled_ == v) return;
  enabled_ = v;
  if (!v) dropFocusIfHeld();
  changed("Enabled");
  // Runs after the notification, so subclasses react to a state that observers already know.
  enabledChanged();
}

// A tab index never set (-1) falls back to order_.
int Control::tabIndex() const { return tabIndex_ >= 0 ? tabIndex_ : order_; }

void Control::setTabIndex(int v) { tabIndex_ = v; }

void Control::setTabStop(bool v) { tabStop_ = v; }

void Control::setBackColor(Colour c) {
  if (backColor_ == c) return;
  backColor_ = c;
  changed("BackColor");
}

void Control::setForeColor(Colour c) {
  if (foreColor_ == c) return;
  foreColor_ = c;
  changed("ForeColor");
}

void Control::setFont(const Font& f) {
  if (font_ == f) return;
  font_ = f;
  changed("Font");
}

void Control::setFontName(const std::string& name) {
  Font f = font_;
  f.name = name;
  setFont(f);
}

void Control::setFontSize(double size) {
  Font f = font_;
  f.size = size;
  setFont(f);
}

void Control::setFontBold(bool bold) {
  Font f = font_;
  f.bold = bold;
  setFont(f);
}

void Control::setToolTipText(const std::string& t) {
  toolTip_ = t;
  changed("ToolTipText");
}

void Control::setContainer(Control* c) {
  container_ = c;
  changed("Container");
}

bool Control::isInside(const Control* c) const {
  for (const Control* p = container_; p; p = p->container_)
    if (p == c) return true;
  return false;
}

// Recurses up the container chain, so a visible control inside a hidden frame is not shown.
bool Control::isShown() const { return visible_ && (!container_ || container_->isShown()); }

bool Control::isEnabled() const { return enabled_ && (!container_ || container_->isEnabled()); }

bool Control::canFocus() const { return focusable() && form_ && form_->loaded() && isShown() && isEnabled(); }

bool Control::hasFocus() const { return form_ && form_->isActive() && form_->activeControl() == this; }

bool Control::setFocus() {
  if (!canFocus()) return false;
  // Selects the whole text only when this form is the session's keyboard form; the form then moves
  // the focus.
  if (form_->session().keyboardForm() == form_) selectWhole();
  form_->giveFocus(this);
  return true;
}

void Control::dropFocusIfHeld() {
  if (form_) form_->controlCannotHoldFocus(this);
}

}  // namespace ui
