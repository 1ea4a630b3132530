/*
 * Keeps a Qt window in step with a ui::Form. build puts its own observer into Form::onChanged and
 * keeps the previous one for detach. It then makes bindings, places them and syncs them. Model
 * changes arrive through changed and go to a menu action, a control's binding, or formChanged for
 * the form itself. User acts travel back through dispatch into ui::input or the form's events. The
 * applying_ and applyingState_ counters mark geometry, state and flags set from the model, so the
 * Qt events they cause are not reported back.
 */
#include "qtui/form_view.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <QtDebug>

#include "qtui/binding.h"
#include "qtui/convert.h"
#include "qtui/pictures.h"
#include "qtui/qt_desktop.h"
#include "ui/buttons.h"
#include "ui/menu.h"
#include "ui/input.h"
#include "ui/session.h"

namespace qtui {
namespace {

// Only the two sizable styles let the user resize; every other style, bsNone included, gets a
// fixed size.
bool fixedBorder(ui::BorderStyle b) { return b != ui::bsSizable && b != ui::bsSizableToolWindow; }

// The form's inner area: its back colour and picture; a click on it is the form's.
class Canvas : public QWidget {
 public:
  // The auto-filled background uses the palette's Window colour, which formChanged sets from
  // BackColor.
  Canvas(FormView& view) : QWidget(&view), view_(view) { setAutoFillBackground(true); }
  QPixmap picture;
  std::function<void()> resized;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (picture.isNull()) return;
    QPainter p(this);
    p.drawPixmap(0, 0, picture);
  }
  void mousePressEvent(QMouseEvent* e) override {
    // Only left presses on bare canvas count; a press over a child widget is left to that control.
    if (e->button() != Qt::LeftButton || childAt(e->position().toPoint())) return;
    ui::Form& f = view_.form();
    view_.dispatch([&f] {
      // The check runs inside the dispatched act, so Click fires only if the session accepts input
      // for this form when the act runs.
      if (f.session().acceptsInput(f)) f.raiseClick();
    });
  }
  void resizeEvent(QResizeEvent*) override {
    if (resized) resized();
  }

 private:
  FormView& view_;
};

}  // namespace

FormView::FormView(ui::Form& form, QtDesktop* desktop, const Pictures* pictures)
    : QWidget(nullptr, Qt::Window), form_(form), desktop_(desktop), pictures_(pictures) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* canvas = new Canvas(*this);
  // A canvas resize is passed to every non-null binding, so controls can follow their parent's
  // size.
  canvas->resized = [this] {
    for (auto& [c, b] : bindings_)
      if (b) b->parentResized();
  };
  canvas_ = canvas;
  layout->addWidget(canvas_);
  build();
}

FormView::~FormView() {
  // A form marked gone by abandon is never touched again; otherwise the previous observer is
  // restored.
  if (!gone_) detach();
}

void FormView::detach() {
  if (!attached_) return;
  attached_ = false;
  if (!gone_) form_.onChanged = std::move(previous_);
}

void FormView::flush() {
  for (auto& [c, b] : bindings_)
    if (b) b->flush();
}

void FormView::build() {
  attached_ = true;
  // The earlier observer is moved out before replacement, so detach can put it back.
  previous_ = std::move(form_.onChanged);
  // The QPointer guard makes a change that arrives after this widget is destroyed do nothing.
  form_.onChanged = [self = QPointer<FormView>(this)](ui::Control* c, const char* p) {
    if (self && self->attached_) self->changed(c, p);
  };
  buildMenus();
  // Once every binding exists, contained ones are placed in their container's area and all are
  // synced with no property name. Lightweight widgets are then lowered last to first, which leaves
  // them under the others while keeping their own order.
  std::vector<Binding*> made;
  for (ui::Control* c : form_.controls())
    if (Binding* b = binding(c)) made.push_back(b);
  for (Binding* b : made)
    if (b->control().container()) b->placeIn(areaFor(b->control().container()));
  for (Binding* b : made) b->sync(nullptr);
  for (auto it = made.rbegin(); it != made.rend(); ++it)
    if ((*it)->lightweight()) (*it)->widget()->lower();
  // A null name applies every form property, including the icon, which is set only on this full
  // pass.
  formChanged(nullptr);
}

Binding* FormView::binding(ui::Control* c) {
  if (!c) return nullptr;
  auto it = bindings_.find(c);
  if (it != bindings_.end()) return it->second.get();
  // Controls of other forms and menus get no binding, and nothing is cached for them. A null from
  // makeBinding is stored, so that control is not retried and the loops skip it.
  if (c->form() != &form_ || c->kind() == ui::Kind::Menu) return nullptr;
  auto b = makeBinding(*this, *c);
  Binding* raw = b.get();
  bindings_[c] = std::move(b);
  // A binding first made after build is placed at once.
  if (raw && attached_ && c->container()) raw->placeIn(areaFor(c->container()));
  return raw;
}

QWidget* FormView::areaFor(ui::Control* container) {
  Binding* b = binding(container);
  // Falls back to the canvas when the container has no binding or no child area of its own.
  return b && b->childArea() ? b->childArea() : canvas_;
}

QWidget* FormView::widgetOf(const ui::Control& c) {
  Binding* b = binding(const_cast<ui::Control*>(&c));
  return b ? b->widget() : nullptr;
}

void FormView::dispatch(const std::function<void()>& fn) {
  // With a desktop, the desktop runs the act; offscreen, it runs at once and an exception is only
  // logged.
  if (desktop_) {
    desktop_->dispatch(fn);
    return;
  }
  try {
    fn();
  } catch (const std::exception& e) {
    qWarning("%s: %s", form_.name().c_str(), e.what());
  }
}

QPixmap FormView::picture(const std::string& name) const { return pictures_ ? pictures_->find(name) : QPixmap(); }

void FormView::changed(ui::Control* c, const char* p) {
  if (!c) {
    formChanged(p);
    return;
  }
  if (c->kind() == ui::Kind::Menu) {
    syncMenu(*static_cast<ui::Menu*>(c));
    return;
  }
  if (Binding* b = binding(c)) b->sync(p);
}

void FormView::formChanged(const char* p) {
  // A null name matches every property, so one full pass applies them all.
  auto is = [p](const char* name) { return !p || std::strcmp(p, name) == 0; };
  if (is("Caption")) setWindowTitle(qs(form_.caption()));
  if (is("BackColor")) {
    QPalette pal = canvas_->palette();
    pal.setColor(QPalette::Window, toQColor(form_.backColor()));
    canvas_->setPalette(pal);
  }
  if (is("Picture")) {
    static_cast<Canvas*>(canvas_)->picture = picture(form_.picture());
    canvas_->update();
  }
  if (!p) {
    QPixmap icon = picture(form_.icon());
    if (!icon.isNull()) setWindowIcon(QIcon(icon));
  }
  if (is("BorderStyle") || is("ControlBox") || is("MinButton") || is("MaxButton")) applyFlags();
  if (is("Geometry")) applyGeometry();
  // WindowState is applied again only when named and the window is visible; the first showing is
  // left to showAsModel.
  if (p && std::strcmp(p, "WindowState") == 0 && isVisible()) showAsModel();
}

int FormView::menuHeight() const { return menuBar_ ? menuBar_->sizeHint().height() : 0; }

QSize FormView::clientSize() const {
  const int scaleW = form_.scaleWidth(), scaleH = form_.scaleHeight();
  int w = scaleW, h = scaleH;
  // A design's size includes the frame, and its controls may reach under the
  // frame's allowance: the window opens holding all of them, and a fixed one
  // stays so (a sizable one is the user's to shrink once shown). A control
  // that starts at an edge may end at the opposite one; any other keeps the
  // designer's margin from it.
  if (fixedBorder(form_.borderStyle()) || !shown_) {
    // For example, take ScaleWidth 4800 and a visible top-level button at left 240 with width
    // 4800. It ends at 5040, so w = 5040 + 120 = 5160 twips, which is 344 px. At left 0, the
    // button would give 5040 with no margin.
    constexpr int margin = 120;
    for (const ui::Control* c : form_.controls()) {
      if (c->container() || !c->visible() || c->width() <= 0 || c->height() <= 0) continue;
      if (int right = c->left() + c->width(); right > scaleW) w = std::max(w, right + (c->left() > 0 ? margin : 0));
      if (int bottom = c->top() + c->height(); bottom > scaleH) h = std::max(h, bottom + (c->top() > 0 ? margin : 0));
    }
  }
  // The menu bar height is added after converting to pixels, so the canvas keeps exactly the
  // model's twip height.
  return QSize(std::max(1, px(w)), std::max(1, px(h) + menuHeight()));
}

void FormView::applyFlags() {
  ui::BorderStyle b = form_.borderStyle();
  bool tool = b == ui::bsFixedToolWindow || b == ui::bsSizableToolWindow;
  // CustomizeWindowHint makes only the hints added below appear.
  Qt::WindowFlags f = (tool ? Qt::Tool : Qt::Window) | Qt::CustomizeWindowHint;
  if (b == ui::bsNone) {
    f |= Qt::FramelessWindowHint;
  } else {
    f |= Qt::WindowTitleHint;
    if (form_.controlBox()) {
      f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
      // Fixed dialogs and tool windows get no minimize or maximize buttons, whatever MinButton and
      // MaxButton say.
      if (b != ui::bsFixedDialog && !tool) {
        if (form_.minButton()) f |= Qt::WindowMinimizeButtonHint;
        if (form_.maxButton()) f |= Qt::WindowMaximizeButtonHint;
      }
    }
  }
  // Changing flags hides a visible window, so it is shown again; applyingState_ keeps the
  // resulting state change from reaching the model.
  if (windowFlags() != f) {
    bool shown = isVisible();
    ++applyingState_;
    setWindowFlags(f);
    if (shown) show();
    --applyingState_;
  }
  applyGeometry();
}

void FormView::applyGeometry() {
  ++applying_;
  QSize s = clientSize();
  if (fixedBorder(form_.borderStyle())) {
    setFixedSize(s);
  } else {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // A maximized or minimized window is not resized; its model size applies once it is restored.
    if (size() != s && !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))) resize(s);
  }
  // The model's Left and Top are applied only after placeOnScreen has run once.
  if (placed_) {
    QPoint at(px(form_.left()), px(form_.top()));
    if (pos() != at && !(windowState() & Qt::WindowMaximized)) move(at);
  }
  --applying_;
}

void FormView::placeOnScreen(QWidget* relative) {
  QScreen* scr = relative ? relative->screen() : screen();
  QRect avail = scr ? scr->availableGeometry() : QRect(0, 0, 1024, 768);
  QSize s = clientSize();
  QPoint at(px(form_.left()), px(form_.top()));
  auto centreIn = [&](const QRect& r) { return r.center() - QPoint(s.width() / 2, s.height() / 2); };
  switch (form_.startUpPosition()) {
    case ui::spCenterOwner: at = centreIn(relative ? relative->frameGeometry() : avail); break;
    case ui::spCenterScreen: at = centreIn(avail); break;
    case ui::spWindowsDefault:
      // The default position centres the window only while the model's position is still the
      // origin.
      if (at == QPoint(0, 0)) at = centreIn(avail);
      break;
    case ui::spManual: break;
  }
  // Clamps the window to the available area. When the window is wider or taller than the area, the
  // left or top edge wins.
  at.setX(std::max(avail.left(), std::min(at.x(), avail.right() - s.width())));
  at.setY(std::max(avail.top(), std::min(at.y(), avail.bottom() - s.height())));
  placed_ = true;
  ++applying_;
  move(at);
  --applying_;
  // The final position is written back in twips only when it differs, so centring or clamping
  // updates Left and Top.
  if (twips(at.x()) != form_.left() || twips(at.y()) != form_.top()) form_.move(twips(at.x()), twips(at.y()));
}

void FormView::showAsModel() {
  ++applyingState_;
  switch (form_.windowState()) {
    case ui::vbMaximized: showMaximized(); break;
    case ui::vbMinimized: showMinimized(); break;
    default: showNormal(); break;
  }
  shown_ = true;
  --applyingState_;
  // A maximized window's size is the screen's: the model hears of it.
  if (isVisible()) reportSize(size());
}

void FormView::focusActiveControl() {
  if (!attached_ || !form_.isActive()) return;
  ui::Control* c = form_.activeControl();
  if (c && c->hasFocus()) {
    if (Binding* b = binding(c))
      if (QWidget* w = b->focusWidget()) {
        if (!w->hasFocus()) w->setFocus(Qt::OtherFocusReason);
        return;
      }
  }
  // With no focused control widget, focus goes to the window itself so its keyPressEvent receives
  // keys.
  if (QWidget* f = focusWidget(); f && f != this) setFocus(Qt::OtherFocusReason);
}

void FormView::closeEvent(QCloseEvent* e) {
  // The model decides: QueryUnload and Unload may cancel; an unloaded form
  // is hidden by the desktop.
  e->ignore();
  // A detached view ignores the close; the window stays open.
  if (!attached_) return;
  dispatch([this] { ui::input::close(form_); });
}

void FormView::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (!applying_) reportSize(e->size());
}

void FormView::reportSize(QSize client) {
  // Nothing is reported while the view is detached, the form is hidden, or the window is
  // minimized.
  if (!attached_ || !form_.visible() || (windowState() & Qt::WindowMinimized)) return;
  int canvasH = client.height() - menuHeight();
  // An unchanged size in pixels raises nothing.
  if (client.width() == px(form_.scaleWidth()) && canvasH == px(form_.scaleHeight())) return;
  // The frame allowance is added back. With Width 6000 and ScaleWidth 5880, a 400 px client gives
  // 6000 + 120 = 6120 twips.
  int w = twips(client.width()) + (form_.width() - form_.scaleWidth());
  int h = twips(canvasH) + (form_.height() - form_.scaleHeight());
  dispatch([&] { form_.move(form_.left(), form_.top(), w, h); });
}

void FormView::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  // Moves made from the model, before placement, or while maximized are not written to Left and
  // Top.
  if (applying_ || !attached_ || !placed_ || !form_.visible() || (windowState() & Qt::WindowMaximized)) return;
  QPoint at = pos();
  if (at.x() != px(form_.left()) || at.y() != px(form_.top())) form_.move(twips(at.x()), twips(at.y()));
}

void FormView::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // State changes caused by showAsModel or applyFlags are skipped.
  if (!attached_ || applyingState_) return;
  if (e->type() == QEvent::WindowStateChange) {
    ui::WindowState s = isMinimized() ? ui::vbMinimized : isMaximized() ? ui::vbMaximized : ui::vbNormal;
    if (s != form_.windowState()) dispatch([&] { form_.setWindowState(s); });
  }
}

bool FormView::event(QEvent* e) {
  // Only with a desktop, only for a visible form accepting input, and only when it is not already
  // active.
  if (e->type() == QEvent::WindowActivate && attached_ && desktop_) {
    ui::Session& s = form_.session();
    // The user brought this window forward: it becomes the active form.
    if (form_.visible() && s.acceptsInput(form_) && s.activeForm() != &form_)
      dispatch([this] { form_.show(ui::Modeless); });
  }
  return QWidget::event(e);
}

void FormView::keyPressEvent(QKeyEvent* e) {
  // Keys with no control focused are the form's (not keys a control's own
  // widget passed on: the model has had those).
  if (!attached_ || (focusWidget() && focusWidget() != this)) return;
  int code = vbKeyCode(*e), shift = vbShift(*e);
  QString text = e->text();
  dispatch([&] {
    if (!form_.session().acceptsInput(form_)) return;
    // Enter and Escape click the default and cancel buttons, and those keys raise no KeyDown.
    if (code == ui::Key::Enter && form_.defaultButton()) return form_.defaultButton()->onClick();
    if (code == ui::Key::Escape && form_.cancelButton()) return form_.cancelButton()->onClick();
    if (code == ui::Key::Tab) {
      if (ui::Control* next = form_.nextTabStop(nullptr, shift & ui::vbShiftMask ? -1 : +1)) ui::input::tabTo(*next);
      return;
    }
    int kc = code;
    if (kc) form_.raiseKeyDown(kc, shift);
    // KeyPress gets the text's first code point. It and KeyUp are skipped if an earlier handler
    // unloaded the form.
    if (!text.isEmpty() && form_.loaded()) {
      int ka = static_cast<int>(text.toUcs4().value(0));
      form_.raiseKeyPress(ka);
    }
    kc = code;
    if (kc && form_.loaded()) form_.raiseKeyUp(kc, shift);
  });
}

}  // namespace qtui
