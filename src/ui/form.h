// A window: design properties, the load/show/hide/unload life cycle with the
// original's events, focus, and the list of its controls.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/colour.h"
#include "ui/constants.h"
#include "ui/control.h"

namespace ui {

class Session;
class Desktop;
class WindowRegistry;
class Menu;

class Form {
 public:
  // A window of the session; name is the window's name ("frmProvider").
  Form(Session& session, std::string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  Session& session() const { return session_; }
  Desktop& desktop() const;
  WindowRegistry& forms() const;
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }

  // Design properties (reset to these defaults at each load, then design()).
  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& c);
  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void move(int left, int top, int width = -1, int height = -1);  // fires Resize on a size change
  void setWidth(int w) { move(left_, top_, w, height_); }
  void setHeight(int h) { move(left_, top_, width_, h); }
  // Inner size: the window less its borders, title bar and menu bar.
  int scaleWidth() const;
  int scaleHeight() const;
  BorderStyle borderStyle() const { return borderStyle_; }
  void setBorderStyle(BorderStyle b);
  bool controlBox() const { return controlBox_; }  // has the title bar's close box
  void setControlBox(bool v);
  bool minButton() const { return minButton_; }
  void setMinButton(bool v);
  bool maxButton() const { return maxButton_; }
  void setMaxButton(bool v);
  WindowState windowState() const { return windowState_; }
  void setWindowState(WindowState s);  // fires Resize when loaded
  StartUpPosition startUpPosition() const { return startUpPosition_; }
  void setStartUpPosition(StartUpPosition p);
  bool showInTaskbar() const { return showInTaskbar_; }
  void setShowInTaskbar(bool v) { showInTaskbar_ = v; }
  bool keyPreview() const { return keyPreview_; }  // form sees keys before its controls
  void setKeyPreview(bool v) { keyPreview_ = v; }
  Colour backColor() const { return backColor_; }
  void setBackColor(Colour c);
  const Font& font() const { return font_; }
  void setFont(const Font& f);
  const std::string& picture() const { return picture_; }  // background picture resource
  void setPicture(const std::string& p);
  const std::string& icon() const { return icon_; }
  void setIcon(const std::string& i) { icon_ = i; }

  // Life cycle.
  bool loaded() const { return loaded_; }
  bool visible() const { return visible_; }
  bool isModal() const { return modal_; }  // shown modally and not yet closed
  bool isActive() const;
  Form* owner() const { return owner_; }
  // Loads the window when not loaded: the controls start from the design,
  // then Load runs. The window is not shown.
  void load();
  // Loads and shows. Modeless returns at once; Modal returns once the window
  // is hidden or unloaded (the desktop runs it meanwhile). Activates it.
  // ui::Error when shown modally while already shown modelessly.
  void show(ShowMode mode = Modeless, Form* owner = nullptr);
  // Hides without unloading; the window before it becomes active again.
  void hide();
  // QueryUnload then Unload, either of which may cancel (returns false).
  // Windows it owns are unloaded first. The controls are discarded; public
  // members of the window class stay as they are.
  bool unload(UnloadMode mode = vbFormCode);

  // The control that has (or gets, on activation) the focus.
  Control* activeControl() const { return focus_; }

  // Message box through the desktop; an empty title is the application's.
  int MsgBox(std::string_view text, int flags = vbOKOnly, std::string_view title = {});

  // Every control in declaration order (array elements after the members).
  const std::vector<Control*>& controls() const { return controls_; }
  // The control by name (and index for array elements), or null.
  Control* control(std::string_view name, int index = -1) const;
  // Top-level menus in declaration order.
  std::vector<Menu*> menus() const;
  // The default (Enter) and cancel (Esc) buttons, or null.
  Control* defaultButton() const;
  Control* cancelButton() const;
  // Focusable controls by tab order.
  std::vector<Control*> tabOrder() const;
  // The next control that can take the focus by Tab (dir +1) or Shift+Tab (-1).
  Control* nextTabStop(Control* from, int dir) const;

  // Observer for a front end: a control's property changed (control null: the
  // form's own). Not called while Redraw of a grid is off.
  std::function<void(Control*, const char* property)> onChanged;

  // Raises the form's events (input and desktop use these).
  void raiseKeyDown(int& keyCode, int shift) { Form_KeyDown(keyCode, shift); }
  void raiseKeyPress(int& keyAscii) { Form_KeyPress(keyAscii); }
  void raiseKeyUp(int& keyCode, int shift) { Form_KeyUp(keyCode, shift); }
  void raiseClick() { Form_Click(); }

 protected:
  // Builds the window as designed: properties of the form and its controls,
  // control array elements, menus; may set handlers. Runs at every load.
  virtual void design() {}
  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_Deactivate() {}
  virtual void Form_QueryUnload(int& cancel, int unloadMode) {}
  virtual void Form_Unload(int& cancel) {}
  virtual void Form_Resize() {}
  virtual void Form_KeyDown(int& keyCode, int shift) {}
  virtual void Form_KeyPress(int& keyAscii) {}
  virtual void Form_KeyUp(int& keyCode, int shift) {}
  virtual void Form_Click() {}

 private:
  friend class Control;
  friend class Session;
  void registerControl(Control* c);
  void unregisterControl(Control* c);
  void notify(Control* c, const char* property);
  void resetDesign();
  void controlCannotHoldFocus(Control* c);
  void giveFocus(Control* c);
  void syncFocus();
  void updateTimers();

  Session& session_;
  std::string name_;
  std::vector<Control*> controls_;
  int nextOrder_ = 0;

  std::string caption_;
  int left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
  BorderStyle borderStyle_ = bsSizable;
  bool controlBox_ = true, minButton_ = true, maxButton_ = true;
  WindowState windowState_ = vbNormal;
  StartUpPosition startUpPosition_ = spWindowsDefault;
  bool showInTaskbar_ = true;
  bool keyPreview_ = false;
  Colour backColor_ = vbButtonFace;
  Font font_;
  std::string picture_;
  std::string icon_;

  bool loaded_ = false;
  bool loading_ = false;
  bool unloading_ = false;
  bool visible_ = false;
  bool modal_ = false;
  bool shownSinceLoad_ = false;
  Form* owner_ = nullptr;
  Form* returnTo_ = nullptr;  // active window when shown modally
  Control* focus_ = nullptr;
  Control* notified_ = nullptr;  // the control whose GotFocus ran last
  bool quiet_ = false;           // no change notices while resetting
};

}  // namespace ui
