/*
 * A Form ties a window to its Session: it registers on construction, and its property setters
 * store the value and then send a change notice unless quiet_ is set. load resets the design, runs
 * design() without notices, then raises Load. show loads the window, raises the first Resize and
 * tells the desktop; for a modal show it pushes the form on the session's modal stack and waits in
 * the desktop's modal run until hide or unload pops it. The focus is kept as focus_ (where it
 * should be) and notified_ (the control whose GotFocus last ran); syncFocus brings notified_ in
 * line with focus_.
 */
#include "ui/form.h"

#include <algorithm>

#include "ui/buttons.h"
#include "ui/desktop.h"
#include "ui/menu.h"
#include "ui/misc_controls.h"
#include "ui/session.h"

namespace ui {

Form::Form(Session& session, std::string name) : session_(session), name_(std::move(name)) { session_.added(this); }

// loaded_ is cleared before the session is told, so anything it runs while removing the form sees
// the form as unloaded.
Form::~Form() {
  loaded_ = false;
  session_.removed(this);
}

Desktop& Form::desktop() const { return session_.desktop(); }

WindowRegistry& Form::forms() const { return session_.forms(); }

bool Form::isActive() const { return session_.activeForm() == this; }

void Form::registerControl(Control* c) {
  // order_ records the registration order; tabOrder uses it to break ties between equal tab
  // indices.
  c->order_ = nextOrder_++;
  controls_.push_back(c);
}

void Form::unregisterControl(Control* c) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), c), controls_.end());
  // The focus pointers are cleared too, so neither can point at a control that has left the form.
  if (focus_ == c) focus_ = nullptr;
  if (notified_ == c) notified_ = nullptr;
}

void Form::notify(Control* c, const char* property) {
  // No notices go out while quiet_ is set, which is during resetDesign and design(), or when no
  // observer is set.
  if (quiet_ || !onChanged) return;
  onChanged(c, property);
}

void Form::setCaption(const std::string& c) {
  caption_ = c;
  notify(nullptr, "Caption");
}

void Form::move(int left, int top, int width, int height) {
  // A negative width or height means the size is kept. Resize is raised only for a real size
  // change on a loaded form that isn't loading, never for a plain move.
  bool resized = (width >= 0 && width != width_) || (height >= 0 && height != height_);
  left_ = left;
  top_ = top;
  if (width >= 0) width_ = width;
  if (height >= 0) height_ = height;
  notify(nullptr, "Geometry");
  if (resized && loaded_ && !loading_) Form_Resize();
}

int Form::scaleWidth() const {
  // The border is 0 with no border, 120 for sizable styles and 90 otherwise. A sizable 4800-wide
  // form gives 4680.
  int border = borderStyle_ == bsNone ? 0 : borderStyle_ == bsSizable || borderStyle_ == bsSizableToolWindow ? 120 : 90;
  return std::max(0, width_ - border);
}

int Form::scaleHeight() const {
  if (borderStyle_ == bsNone) return height_;
  int border = borderStyle_ == bsSizable || borderStyle_ == bsSizableToolWindow ? 120 : 90;
  // Tool-window styles (from bsFixedToolWindow up) get a 240-high title bar; the others get 285. A
  // sizable 3600-high form with a menu gives 3600 - 120 - 285 - 300 = 2895, and the result never
  // goes below 0.
  int title = borderStyle_ >= bsFixedToolWindow ? 240 : 285;
  int menu = menus().empty() ? 0 : 300;
  return std::max(0, height_ - border - title - menu);
}

void Form::setBorderStyle(BorderStyle b) {
  borderStyle_ = b;
  notify(nullptr, "BorderStyle");
}

void Form::setControlBox(bool v) {
  controlBox_ = v;
  notify(nullptr, "ControlBox");
}

void Form::setMinButton(bool v) {
  minButton_ = v;
  notify(nullptr, "MinButton");
}

void Form::setMaxButton(bool v) {
  maxButton_ = v;
  notify(nullptr, "MaxButton");
}

void Form::setWindowState(WindowState s) {
  // Setting the same state again neither notifies nor resizes.
  if (windowState_ == s) return;
  windowState_ = s;
  notify(nullptr, "WindowState");
  if (loaded_ && !loading_) Form_Resize();
}

void Form::setStartUpPosition(StartUpPosition p) { startUpPosition_ = p; }

void Form::setBackColor(Colour c) {
  backColor_ = c;
  notify(nullptr, "BackColor");
}

void Form::setFont(const Font& f) {
  font_ = f;
  notify(nullptr, "Font");
}

void Form::setPicture(const std::string& p) {
  picture_ = p;
  notify(nullptr, "Picture");
}

// Puts every design property back to the defaults the members start with and resets each control,
// without notices. A copy of controls_ is walked so that a reset which adds or removes controls
// doesn't break the loop.
void Form::resetDesign() {
  quiet_ = true;
  caption_.clear();
  left_ = top_ = 0;
  width_ = 4800;
  height_ = 3600;
  borderStyle_ = bsSizable;
  controlBox_ = minButton_ = maxButton_ = true;
  windowState_ = vbNormal;
  startUpPosition_ = spWindowsDefault;
  showInTaskbar_ = true;
  keyPreview_ = false;
  backColor_ = vbButtonFace;
  font_ = Font{};
  picture_.clear();
  icon_.clear();
  focus_ = notified_ = nullptr;
  for (Control* c : std::vector<Control*>(controls_)) c->reset();
  quiet_ = false;
}

// Runs after loaded_ changes, both at load and at unload, so each Timer's update sees the form's
// new state.
void Form::updateTimers() {
  for (Control* c : std::vector<Control*>(controls_))
    if (c->kind() == Kind::Timer) static_cast<Timer*>(c)->update();
}

void Form::load() {
  // A second load, or a load called while loading (from design() or Load), returns without doing
  // anything.
  if (loaded_ || loading_) return;
  loading_ = true;
  resetDesign();
  quiet_ = true;
  try {
    design();
  } catch (...) {
    // If design() throws, the flags are cleared and loaded_ stays false, so a later load starts
    // over.
    quiet_ = loading_ = false;
    throw;
  }
  quiet_ = false;
  loaded_ = true;
  shownSinceLoad_ = false;
  loading_ = false;
  updateTimers();
  // Load runs only after loaded_ is set, so its handlers can show or unload the form.
  Form_Load();
}

void Form::show(ShowMode mode, Form* owner) {
  // A window already shown modelessly can't turn modal, and a window can't appear modelessly while
  // another window's modal run is on top.
  if (mode == Modal && visible_ && !modal_) throw Error("Form already displayed; can't show modally: " + name_);
  if (mode == Modeless && !visible_ && session_.topModal() && session_.topModal() != this)
    throw Error("Can't show non-modal form when modal form is displayed: " + name_);
  load();
  // The load can leave the form unloaded, when it was already loading or when Load unloaded it
  // again.
  if (!loaded_) return;
  if (owner) owner_ = owner;
  if (!visible_) {
    visible_ = true;
    if (!shownSinceLoad_) {
      shownSinceLoad_ = true;
      Form_Resize();
    }
    // The first Resize handler may have hidden or unloaded the window, so it is checked again
    // before the desktop is told.
    if (!loaded_ || !visible_) return;
    desktop().formShown(*this, mode);
    notify(nullptr, "Visible");
  }
  if (mode == Modal) {
    if (modal_) return;
    modal_ = true;
    // returnTo_ keeps the window that was active, for the modal one to give back to.
    returnTo_ = session_.activeForm();
    session_.modals_.push_back(this);
    session_.activate(this);
    // The desktop's modal run returns once the window is hidden or unloaded.
    if (visible_ && modal_) desktop().runModal(*this);
    // hide and unload pop the modal themselves and clear modal_; this pops it only when they
    // didn't.
    if (modal_) {
      modal_ = false;
      session_.popModal(this);
    }
  } else if (!session_.topModal() || session_.topModal() == this) {
    session_.activate(this);
  }
}

void Form::hide() {
  if (!visible_) return;
  // The window is deactivated before it becomes invisible; once the desktop has been told it is
  // hidden, another window is activated.
  bool wasActive = isActive();
  if (wasActive) session_.activate(nullptr);
  visible_ = false;
  if (modal_) {
    modal_ = false;
    session_.popModal(this);
  }
  desktop().formHidden(*this);
  notify(nullptr, "Visible");
  if (wasActive) session_.activateNext(this);
}

bool Form::unload(UnloadMode mode) {
  if (!loaded_) return true;
  // A nested unload, say from a handler, counts as done, so the outer call finishes the work.
  if (unloading_) return true;
  unloading_ = true;
  int cancel = 0;
  Form_QueryUnload(cancel, mode);
  if (cancel == 0) {
    // A copy is walked because unloading an owned window changes the session's window list; the
    // first owned window that refuses cancels the whole unload.
    for (Form* f : std::vector<Form*>(session_.windows()))
      if (f != this && f->owner_ == this && f->loaded_ && !f->unload(vbFormOwner)) {
        cancel = 1;
        break;
      }
  }
  if (cancel == 0) Form_Unload(cancel);
  // A handler may have unloaded the form itself, and then nothing is left to tear down.
  if (cancel != 0 || !loaded_) {
    unloading_ = false;
    return cancel == 0;
  }
  bool wasActive = isActive();
  bool wasVisible = visible_;
  // Once the unload can't be cancelled, the form is deactivated quietly, leaves the modal stack,
  // drops its controls' state and updates its timers; only after that are the desktop and the next
  // window told.
  if (wasActive) session_.deactivateQuietly(this);
  visible_ = false;
  if (modal_) {
    modal_ = false;
    session_.popModal(this);
  }
  loaded_ = false;
  resetDesign();
  updateTimers();
  unloading_ = false;
  if (wasVisible) desktop().formHidden(*this);
  desktop().formUnloaded(*this);
  if (wasActive) session_.activateNext(this);
  owner_ = nullptr;
  returnTo_ = nullptr;
  return true;
}

int Form::MsgBox(std::string_view text, int flags, std::string_view title) { return session_.MsgBox(text, flags, title); }

Control* Form::control(std::string_view name, int index) const {
  for (Control* c : controls_)
    if (c->name() == name && c->index() == index) return c;
  return nullptr;
}

std::vector<Menu*> Form::menus() const {
  std::vector<Menu*> out;
  for (Control* c : controls_)
    if (c->kind() == Kind::Menu && !static_cast<Menu*>(c)->parent()) out.push_back(static_cast<Menu*>(c));
  return out;
}

Control* Form::defaultButton() const {
  for (Control* c : controls_)
    if (c->kind() == Kind::CommandButton && static_cast<CommandButton*>(c)->isDefault() && c->isShown() &&
        c->isEnabled())
      return c;
  return nullptr;
}

Control* Form::cancelButton() const {
  for (Control* c : controls_)
    if (c->kind() == Kind::CommandButton && static_cast<CommandButton*>(c)->isCancel() && c->isShown() &&
        c->isEnabled())
      return c;
  return nullptr;
}

std::vector<Control*> Form::tabOrder() const {
  std::vector<Control*> out;
  for (Control* c : controls_)
    if (c->focusable()) out.push_back(c);
  // Ties in tab index go by registration order.
  std::stable_sort(out.begin(), out.end(), [](Control* a, Control* b) {
    return a->tabIndex() != b->tabIndex() ? a->tabIndex() < b->tabIndex() : a->order_ < b->order_;
  });
  return out;
}

// A from that isn't in the order (null, or not focusable) starts before the first control going
// forward, or after the last going back. The index wraps both ways: with n 4, at 0 and dir -1, ((0
// - 1) % 4 + 4) % 4 gives 3. When no other control qualifies, from itself is kept if it can still
// take the focus.
Control* Form::nextTabStop(Control* from, int dir) const {
  auto order = tabOrder();
  int n = static_cast<int>(order.size());
  if (n == 0) return nullptr;
  int at = static_cast<int>(std::find(order.begin(), order.end(), from) - order.begin());
  if (at == n) at = dir > 0 ? -1 : n;
  for (int k = 1; k <= n; ++k) {
    Control* c = order[((at + dir * k) % n + n) % n];
    if (c != from && c->tabStop() && c->canFocus()) return c;
  }
  return from && from->canFocus() ? from : nullptr;
}

void Form::giveFocus(Control* c) {
  focus_ = c;
  // While the window is hidden, or the session is activating it, the wanted control is only
  // recorded. An inactive window is activated instead of being synced here.
  if (!visible_ || session_.activating_ == this) return;
  if (!isActive()) {
    session_.activate(this);
    return;
  }
  syncFocus();
}

void Form::syncFocus() {
  // Fires LostFocus/GotFocus until the control told it has the focus is the
  // one that has it; handlers that move the focus again are followed.
  for (int guard = 0; guard < 32 && notified_ != focus_ && isActive(); ++guard) {
    if (notified_) {
      Control* old = notified_;
      notified_ = nullptr;
      old->onLostFocus();
    } else if (focus_) {
      notified_ = focus_;
      focus_->onGotFocus();
    }
  }
}

void Form::controlCannotHoldFocus(Control* c) {
  if (!loaded_ || loading_ || quiet_ || !focus_) return;
  // This acts only when the focused control, or a control that contains it, can no longer hold the
  // focus.
  if (focus_ != c && !focus_->isInside(c)) return;
  Control* next = nextTabStop(focus_, +1);
  // The focus moves to the next tab stop, or to no control if none can take it.
  focus_ = next && next->canFocus() ? next : nullptr;
  if (isActive() && session_.activating_ != this) syncFocus();
}

}  // namespace ui
