/*
 * Ties a model control to its Qt widget in both directions. sync pushes one named property, or all
 * of them when the name is null, through common handling and then the kind's syncOwn, with
 * syncing_ raised so widget signals can tell model updates from user input. An event filter on the
 * widget and its same-window children routes keys, input-method text and mouse events to virtual
 * handlers. Those handlers send work to the model only through dispatch, which forwards to the
 * view. makeBinding picks the family factory by control kind.
 */
#include "qtui/binding.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "qtui/convert.h"
#include "qtui/form_view.h"
#include "ui/form.h"
#include "ui/input.h"

namespace qtui {

Binding::Binding(FormView& view, ui::Control& control) : view_(view), c_(control) {}

Binding::~Binding() = default;

void Binding::setWidget(QWidget* w) {
  widget_ = w;
  // Members of a control array get their index in the object name, such as "Text1(2)"; an index
  // below 0 gives the name alone.
  w->setObjectName(QString::fromStdString(c_.index() >= 0 ? c_.name() + "(" + std::to_string(c_.index()) + ")" : c_.name()));
  watch(w);
}

void Binding::watch(QWidget* w) {
  w->installEventFilter(this);
  // The model moves the focus; Qt never does it by itself.
  w->setFocusPolicy(Qt::NoFocus);
  // The filter is installed on inner widgets too, so input on any part of the widget reaches
  // eventFilter first.
  for (QWidget* child : w->findChildren<QWidget*>()) {
    // A popup of the widget (a combo's list) is Qt's own: its keys move its
    // highlight and choose; the choice reaches the model as a signal.
    if (child->window() != w->window()) continue;
    child->installEventFilter(this);
    child->setFocusPolicy(Qt::NoFocus);
  }
}

void Binding::placeIn(QWidget* parent) {
  // Does nothing without a widget, or when the widget is already in that parent.
  if (!widget_ || widget_->parentWidget() == parent) return;
  // The model's visibility is read first and re-applied after setParent, because Qt hides a widget
  // whose parent changes. Geometry is reapplied as well, since it is relative to the new parent.
  bool shown = c_.visible();
  widget_->setParent(parent);
  applyGeometry();
  widget_->setVisible(shown);
  if (lightweight()) widget_->lower();
}

void Binding::sync(const char* p) {
  if (!widget_) return;
  ++syncing_;
  // Uses strcmp rather than is, so a full sync with a null property never moves the widget to
  // another parent.
  if (p && std::strcmp(p, "Container") == 0) placeIn(view_.areaFor(c_.container()));
  if (is(p, "Geometry")) applyGeometry();
  if (is(p, "Font")) widget_->setFont(uiFont(c_.font()));
  if (is(p, "BackColor") || is(p, "ForeColor")) applyColours();
  if (is(p, "ToolTipText")) widget_->setToolTip(qs(c_.toolTipText()));
  if (is(p, "Enabled")) widget_->setEnabled(c_.enabled());
  syncOwn(p);
  if (is(p, "Visible")) {
    widget_->setVisible(c_.visible());
    // A control made visible by code comes to the front (editors over grids).
    if (p && c_.visible() && !lightweight()) widget_->raise();
  }
  --syncing_;
}

void Binding::applyGeometry() {
  // Negative model sizes are clamped to 0.
  widget_->setGeometry(px(c_.left()), px(c_.top()), std::max(0, px(c_.width())), std::max(0, px(c_.height())));
}

std::vector<QPalette::ColorRole> Binding::backRoles() const { return {QPalette::Window}; }
std::vector<QPalette::ColorRole> Binding::foreRoles() const { return {QPalette::WindowText}; }

void Binding::applyColours() {
  QPalette pal = widget_->palette();
  QColor back = toQColor(c_.backColor()), fore = toQColor(c_.foreColor());
  // The back colour goes into every colour group, while the fore colour goes only into Active and
  // Inactive.
  for (auto role : backRoles()) pal.setColor(role, back);
  // The disabled look keeps Qt's grey text.
  for (auto role : foreRoles()) {
    pal.setColor(QPalette::Active, role, fore);
    pal.setColor(QPalette::Inactive, role, fore);
  }
  widget_->setPalette(pal);
}

void Binding::dispatch(const std::function<void()>& fn) { view_.dispatch(fn); }

void Binding::dblClick() {
  dispatch([this] {
    // Reachability is checked inside the dispatch, at the moment the model runs.
    if (ui::input::reachable(c_)) c_.onDblClick();
  });
}

bool Binding::deliverKey(QKeyEvent* e) {
  int code = vbKeyCode(*e);
  int shift = vbShift(*e);
  QString text = e->text();
  // Printable text without Ctrl or Alt goes to the model character by character and stops at the
  // first character typeChar refuses. Control characters (below 0x20) and DEL take the key path
  // instead. For example, Shift+A types "A", while Ctrl+C is sent as a key.
  bool plain = !(shift & (ui::vbCtrlMask | ui::vbAltMask));
  if (plain && !text.isEmpty() && text.at(0).unicode() >= 0x20 && text.at(0).unicode() != 0x7F) {
    QList<uint> chars = text.toUcs4();
    dispatch([&] {
      for (uint ch : chars)
        if (!ui::input::typeChar(c_, static_cast<char32_t>(ch))) break;
    });
    return true;
  }
  // Code 0 and the listed modifier codes on their own reach neither path, and return false.
  if (code == 0 || code == ui::Key::Shift || code == ui::Key::Control || code == 18) return false;
  dispatch([&] { ui::input::key(c_, code, shift); });
  return true;
}

bool Binding::keyPress(QKeyEvent* e) {
  // The key is consumed whether or not it reached the model, so by default the widget never sees
  // keys.
  deliverKey(e);
  return true;
}

bool Binding::mousePress(QObject* target, QMouseEvent* e) {
  // A press on a control inside a container is the inner control's only.
  if (target != widget_ || widget_->childAt(e->position().toPoint())) return true;
  if (e->button() == Qt::LeftButton) dispatch([this] { ui::input::click(c_); });
  return true;
}

bool Binding::mouseDoubleClick(QObject* target, QMouseEvent* e) {
  if (target != widget_ || widget_->childAt(e->position().toPoint())) return true;
  if (e->button() == Qt::LeftButton) dblClick();
  return true;
}

bool Binding::eventFilter(QObject* watched, QEvent* event) {
  // While the view is detached, every event passes to Qt untouched.
  if (!view_.attached()) return false;
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* ke = static_cast<QKeyEvent*>(event);
      if (passesKeysToWidget()) {
        int code = vbKeyCode(*ke);
        bool navigation = code == ui::Key::Tab || code == ui::Key::Enter || code == ui::Key::Escape;
        bool sent = deliverKey(ke);
        // Only navigation keys the model took are consumed; every other key continues to the
        // widget.
        return navigation && sent;
      }
      return keyPress(ke);
    }
    case QEvent::KeyRelease:
      // Releases go to the widget only for bindings that also pass it their presses.
      return !passesKeysToWidget();
    case QEvent::ShortcutOverride:
      // Alt+letter stays a shortcut: the "&S" of a caption or a menu.
      if (static_cast<QKeyEvent*>(event)->modifiers() & Qt::AltModifier) return false;
      // Accepting the override makes Qt deliver the key as a KeyPress to the widget rather than
      // fire a shortcut.
      event->accept();
      return true;
    case QEvent::InputMethod: {
      auto* ie = static_cast<QInputMethodEvent*>(event);
      QString commit = ie->commitString();
      // Only committed input-method text reaches the model, as UTF-8. Pre-edit text is ignored,
      // and the event is always consumed.
      if (!commit.isEmpty()) {
        std::string utf8 = commit.toStdString();
        dispatch([&] { ui::input::type(c_, utf8); });
      }
      return true;
    }
    case QEvent::MouseButtonPress:
      return mousePress(watched, static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease:
      return mouseRelease(watched, static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove:
      return mouseMove(watched, static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonDblClick:
      return mouseDoubleClick(watched, static_cast<QMouseEvent*>(event));
    default:
      return false;
  }
}

std::unique_ptr<Binding> makeBinding(FormView& view, ui::Control& c) {
  switch (c.kind()) {
    case ui::Kind::TextBox:
    case ui::Kind::Label: return makeTextBinding(view, c);
    case ui::Kind::ComboBox:
    case ui::Kind::ListBox: return makeListBinding(view, c);
    case ui::Kind::CommandButton:
    case ui::Kind::CheckBox:
    case ui::Kind::OptionButton: return makeButtonBinding(view, c);
    case ui::Kind::Frame:
    case ui::Kind::PictureBox:
    case ui::Kind::Image:
    case ui::Kind::Shape:
    case ui::Kind::Line: return makeShapeBinding(view, c);
    case ui::Kind::TabStrip:
    case ui::Kind::TreeView:
    case ui::Kind::Toolbar:
    case ui::Kind::StatusBar: return makeCommonBinding(view, c);
    case ui::Kind::DatePicker:
    case ui::Kind::ProgressBar:
    case ui::Kind::FolderChooser: return makeMiscBinding(view, c);
    case ui::Kind::FlexGrid: return makeGridBinding(view, c);
    case ui::Kind::Timer:
    case ui::Kind::ImageList:
    // Timers, image lists and menus get no binding. The final return covers a kind value outside
    // the listed cases.
    case ui::Kind::Menu: return nullptr;
  }
  return nullptr;
}

}  // namespace qtui
