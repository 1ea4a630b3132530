// The link between one control and its widget: the widget shows the model's
// properties (sync), and the user's keys and clicks on it go to the model
// through ui::input. The model stays the source of truth: widgets never edit
// themselves where the model has the behaviour.
#pragma once

#include <QObject>
#include <QPalette>
#include <cstring>
#include <functional>
#include <vector>
#include <memory>

#include "ui/control.h"

class QWidget;
class QKeyEvent;
class QMouseEvent;

namespace qtui {

class FormView;

class Binding : public QObject {
 public:
  Binding(FormView& view, ui::Control& control);
  ~Binding() override;

  ui::Control& control() const { return c_; }
  QWidget* widget() const { return widget_; }
  // Where the controls this one contains go.
  virtual QWidget* childArea() const { return widget_; }
  // The widget that holds the keyboard focus for the control.
  virtual QWidget* focusWidget() const { return widget_; }
  // Labels, images, shapes and lines draw beneath the other controls.
  virtual bool lightweight() const { return false; }

  // Shows the model's property; null for every property.
  void sync(const char* property);
  // Carries out changes put off to the next turn of the event loop.
  virtual void flush() {}
  // The parent was resized: toolbars (top) and status bars (bottom) keep to
  // its edges.
  virtual void parentResized() {}
  // Puts the widget into parent (the form's canvas or a container).
  void placeIn(QWidget* parent);

 protected:
  // Takes the widget (already parented) and watches its input.
  void setWidget(QWidget* w);
  // Watches w and every widget inside it.
  void watch(QWidget* w);
  // The kind's own properties; property null for all.
  virtual void syncOwn(const char* property) {}
  virtual void applyGeometry();
  virtual void applyColours();
  // Palette roles taking the back and fore colours.
  virtual std::vector<QPalette::ColorRole> backRoles() const;
  virtual std::vector<QPalette::ColorRole> foreRoles() const;

  // Input on the widget or one inside it; true when consumed.
  virtual bool keyPress(QKeyEvent* e);
  virtual bool mousePress(QObject* target, QMouseEvent* e);
  virtual bool mouseRelease(QObject* target, QMouseEvent* e) { return false; }
  virtual bool mouseMove(QObject* target, QMouseEvent* e) { return false; }
  virtual bool mouseDoubleClick(QObject* target, QMouseEvent* e);
  // Keys the widget handles itself after the model saw them (date edits, trees).
  virtual bool passesKeysToWidget() const { return false; }
  bool eventFilter(QObject* watched, QEvent* event) override;

  // A key as the model takes it: typed characters through typeChar, other
  // keys through key. Returns whether it went to the model.
  bool deliverKey(QKeyEvent* e);
  // Runs model code for an input event (errors reported, focus followed).
  void dispatch(const std::function<void()>& fn);
  // DblClick when the user can reach the control.
  void dblClick();
  // True when property is p or is null (every property).
  static bool is(const char* property, const char* p) { return !property || std::strcmp(property, p) == 0; }

  FormView& view_;
  ui::Control& c_;
  QWidget* widget_ = nullptr;
  int syncing_ = 0;  // the widget is being set from the model
};

// The binding of a control; null for controls without a widget (timers,
// image lists, menus: the form shows menus itself).
std::unique_ptr<Binding> makeBinding(FormView& view, ui::Control& control);

// Per family of controls (bind_*.cpp).
std::unique_ptr<Binding> makeTextBinding(FormView& view, ui::Control& control);
std::unique_ptr<Binding> makeListBinding(FormView& view, ui::Control& control);
std::unique_ptr<Binding> makeButtonBinding(FormView& view, ui::Control& control);
std::unique_ptr<Binding> makeShapeBinding(FormView& view, ui::Control& control);
std::unique_ptr<Binding> makeCommonBinding(FormView& view, ui::Control& control);
std::unique_ptr<Binding> makeMiscBinding(FormView& view, ui::Control& control);
std::unique_ptr<Binding> makeGridBinding(FormView& view, ui::Control& control);

}  // namespace qtui
