// A ui::Form as a real window: a menu bar and a canvas holding one widget
// per control at its twip position. Mirrors the model through
// Form::onChanged and feeds the user's input back through ui::input.
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "ui/form.h"

class QMenuBar;
class QMenu;
class QAction;

namespace ui {
class Menu;
}

namespace qtui {

class Binding;
class Pictures;
class QtDesktop;

class FormView : public QWidget {
 public:
  // The window of a loaded form. desktop may be null (offscreen rendering:
  // input errors are then only logged); pictures may be null (every picture
  // drawn as an empty frame).
  FormView(ui::Form& form, QtDesktop* desktop, const Pictures* pictures);
  ~FormView() override;

  ui::Form& form() const { return form_; }
  // Stops mirroring the form (it was unloaded); the window shows nothing new.
  void detach();
  // The form object is gone: never touch it again.
  void abandon() { attached_ = false; gone_ = true; }
  bool attached() const { return attached_; }

  // The canvas holding the form's controls (below the menu bar).
  QWidget* canvas() const { return canvas_; }
  QMenuBar* menuBar() const { return menuBar_; }
  // The widget showing the control (null for timers, image lists, menus).
  QWidget* widgetOf(const ui::Control& control);
  // The menu item's action.
  QAction* actionOf(const ui::Menu& menu) const;
  // The binding of a control, made when first asked for.
  Binding* binding(ui::Control* control);
  // The widget the control's contained controls go into.
  QWidget* areaFor(ui::Control* container);

  // Runs model code for a user's act: through the desktop when there is one.
  void dispatch(const std::function<void()>& fn);
  // The picture of a resource name; null when unknown.
  QPixmap picture(const std::string& name) const;

  // Positions the window per its StartUpPosition (relative: the owner or
  // the window it is shown over) and writes the position back to the model.
  void placeOnScreen(QWidget* relative);
  // Shows the window as the model says (normal or maximized).
  void showAsModel();
  // Gives the Qt focus to the widget of the form's active control.
  void focusActiveControl();
  // Carries out the changes the bindings put off (tree and toolbar rebuilds).
  void flush();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void changeEvent(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool event(QEvent* e) override;

 private:
  void build();
  void buildMenus();
  void addMenuItems(QMenu* menu, ui::Menu& parent);
  QAction* menuAction(ui::Menu& m, QMenu* submenu);
  void syncMenu(ui::Menu& m);
  void changed(ui::Control* c, const char* property);
  void formChanged(const char* property);
  void applyFlags();
  void applyGeometry();
  QSize clientSize() const;  // the model's inner size in pixels, menu bar included
  // Tells the model the window's real inner size (Resize) when it differs.
  void reportSize(QSize client);
  int menuHeight() const;

  ui::Form& form_;
  QtDesktop* desktop_;
  const Pictures* pictures_;
  bool attached_ = false;
  bool gone_ = false;
  bool placed_ = false;  // positioned on screen: the model's Left/Top rule from now on
  bool shown_ = false;   // shown once: the model has heard of the size it opened at
  int applying_ = 0;       // size or position being set from the model
  int applyingState_ = 0;  // window state or flags being set from the model
  QWidget* canvas_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  std::function<void(ui::Control*, const char*)> previous_;  // observer before this view, put back on detach
  std::map<ui::Control*, std::unique_ptr<Binding>> bindings_;
  std::map<const ui::Menu*, QAction*> menuActions_;
};

}  // namespace qtui
