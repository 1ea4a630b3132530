/*
 * WindowRegistry maps each name to a factory and a default instance that is created on first use
 * and named after its entry. Session tracks every live window, the activation order and a stack of
 * modal windows through private hooks open to Form. Activation sends LostFocus and Deactivate to
 * the old window before Activate to the new one. After each handler it checks whether the handler
 * has already moved the activation elsewhere.
 */
#include "ui/session.h"

#include <algorithm>

#include "ui/desktop.h"
#include "ui/form.h"

namespace ui {

// --- WindowRegistry

WindowRegistry::~WindowRegistry() = default;

void WindowRegistry::add(const std::string& name, Factory factory) {
  // Adding a name again replaces its factory and destroys any instance already created under it.
  entries_[name] = Entry{std::move(factory), nullptr};
}

bool WindowRegistry::has(std::string_view name) const { return entries_.find(name) != entries_.end(); }

Form& WindowRegistry::instance(std::string_view name) {
  auto it = entries_.find(name);
  if (it == entries_.end()) throw Error("No window named " + std::string(name));
  // Created once per name; setName gives it the registered name, so a class registered under two
  // names yields two separately named instances.
  if (!it->second.instance) {
    it->second.instance = it->second.factory(session_);
    it->second.instance->setName(std::string(name));
  }
  return *it->second.instance;
}

Form& WindowRegistry::get(std::string_view name) {
  Form& f = instance(name);
  f.load();
  return f;
}

Form* WindowRegistry::find(std::string_view name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : it->second.instance.get();
}

bool WindowRegistry::isLoaded(std::string_view name) const {
  Form* f = find(name);
  return f && f->loaded();
}

bool WindowRegistry::unload(std::string_view name, UnloadMode mode) {
  Form* f = find(name);
  // A window that was never created counts as unloaded, so the result is true.
  return !f || f->unload(mode);
}

std::vector<std::string> WindowRegistry::names() const {
  std::vector<std::string> out;
  for (auto& [name, e] : entries_) out.push_back(name);
  return out;
}

// --- Session

Session::Session(Desktop& desktop, std::string appTitle) : desktop_(desktop), appTitle_(std::move(appTitle)) {}

Session::~Session() = default;

std::vector<Form*> Session::loadedForms() const {
  std::vector<Form*> out;
  for (Form* f : live_)
    if (f->loaded()) out.push_back(f);
  return out;
}

bool Session::acceptsInput(const Form& form) const {
  // While modal windows are open, only the innermost one takes input.
  return form.loaded() && form.visible() && (modals_.empty() || modals_.back() == &form);
}

int Session::MsgBox(std::string_view text, int flags, std::string_view title) {
  return desktop_.msgBox(std::string(text), flags, title.empty() ? appTitle_ : std::string(title));
}

void Session::added(Form* f) { live_.push_back(f); }

void Session::removed(Form* f) {
  // Every list drops f, and so does every other window's owner and return link, so none keeps a
  // pointer to the departing window.
  live_.erase(std::remove(live_.begin(), live_.end(), f), live_.end());
  order_.erase(std::remove(order_.begin(), order_.end(), f), order_.end());
  modals_.erase(std::remove(modals_.begin(), modals_.end(), f), modals_.end());
  for (Form* o : live_) {
    if (o->owner_ == f) o->owner_ = nullptr;
    if (o->returnTo_ == f) o->returnTo_ = nullptr;
  }
  if (active_ == f) active_ = nullptr;
  if (keyForm_ == f) keyForm_ = nullptr;
  if (activating_ == f) activating_ = nullptr;
}

void Session::activate(Form* f) {
  if (active_ == f) return;
  if (Form* old = active_) {
    if (Control* c = old->notified_) {
      old->notified_ = nullptr;
      c->onLostFocus();
    }
    if (active_ != old) return;  // a handler moved the activation itself
    old->Form_Deactivate();
    if (active_ != old) return;
  }
  active_ = f;
  if (!f) return;
  order_.erase(std::remove(order_.begin(), order_.end(), f), order_.end());
  order_.push_back(f);
  // activating_ is saved and restored so that an Activate handler which activates another window
  // nests correctly.
  Form* outer = activating_;
  activating_ = f;
  f->Form_Activate();
  activating_ = outer;
  if (active_ != f || !f->visible_) return;
  // The remembered focus is kept unless it can no longer take the focus; then the first tab stop
  // is used.
  if (!f->focus_ || !f->focus_->canFocus()) f->focus_ = f->nextTabStop(nullptr, +1);
  f->syncFocus();
}

void Session::deactivateQuietly(Form* f) {
  if (active_ == f) active_ = nullptr;
}

void Session::activateNext(Form* closing) {
  auto usable = [&](Form* f) { return f && f != closing && f->loaded() && f->visible(); };
  Form* next = nullptr;
  // Order of preference: the window to return to, the top modal, the owner, then the most recently
  // activated usable window. When none is usable, no window is left active.
  if (usable(closing->returnTo_)) next = closing->returnTo_;
  else if (usable(topModal())) next = topModal();
  else if (usable(closing->owner_)) next = closing->owner_;
  else
    for (auto it = order_.rbegin(); it != order_.rend(); ++it)
      if (usable(*it)) {
        next = *it;
        break;
      }
  activate(next);
}

void Session::popModal(Form* f) { modals_.erase(std::remove(modals_.begin(), modals_.end(), f), modals_.end()); }

}  // namespace ui
