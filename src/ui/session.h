// The part of the run-time context the windows share: the desktop, the
// window registry with each window's default instance, and which window is
// active. app::AppContext derives from it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/constants.h"
#include "ui/control.h"

namespace ui {

class Desktop;
class Form;
class Session;

class WindowRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Form>(Session&)>;
  explicit WindowRegistry(Session& session) : session_(session) {}
  WindowRegistry(const WindowRegistry&) = delete;
  ~WindowRegistry();

  // Registers a window name; the same class may be registered under several
  // names, each name then having its own default instance.
  void add(const std::string& name, Factory factory);
  template <class T>
  void add(const std::string& name) {
    add(name, [](Session& s) { return std::make_unique<T>(s); });
  }
  bool has(std::string_view name) const;

  // The default instance, created (not loaded) on first use: for reading and
  // writing its public members without loading it. ui::Error for an unknown name.
  Form& instance(std::string_view name);
  template <class T>
  T& instance(std::string_view name) {
    return checked<T>(instance(name));
  }
  // The default instance, loaded (its Load runs) when not loaded.
  Form& get(std::string_view name);
  template <class T>
  T& get(std::string_view name) {
    return checked<T>(get(name));
  }
  // The instance if it was ever created, else null; loads nothing.
  Form* find(std::string_view name) const;
  bool isLoaded(std::string_view name) const;
  // Unloads the window when loaded; false when its QueryUnload/Unload cancelled.
  bool unload(std::string_view name, UnloadMode mode = vbFormCode);
  std::vector<std::string> names() const;

 private:
  template <class T>
  static T& checked(Form& f) {
    auto* t = dynamic_cast<T*>(&f);
    if (!t) throw Error("window class mismatch");
    return *t;
  }
  struct Entry {
    Factory factory;
    std::unique_ptr<Form> instance;
  };
  Session& session_;
  std::map<std::string, Entry, std::less<>> entries_;
};

class Session {
 public:
  explicit Session(Desktop& desktop, std::string appTitle = {});
  virtual ~Session();
  Session(const Session&) = delete;

  Desktop& desktop() const { return desktop_; }
  WindowRegistry& forms() { return forms_; }
  // The application's title: the title of a message box given none.
  const std::string& appTitle() const { return appTitle_; }
  void setAppTitle(std::string t) { appTitle_ = std::move(t); }

  Form* activeForm() const { return active_; }
  // The innermost window shown modally and still open, or null.
  Form* topModal() const { return modals_.empty() ? nullptr : modals_.back(); }
  // Every window object alive (loaded or not), in creation order.
  const std::vector<Form*>& windows() const { return live_; }
  // The loaded windows (the original's Forms collection).
  std::vector<Form*> loadedForms() const;
  // The user can act on the window: shown and not under a modal window.
  bool acceptsInput(const Form& form) const;
  // Message box with the application's title when title is empty.
  int MsgBox(std::string_view text, int flags = vbOKOnly, std::string_view title = {});
  // The window whose control is taking Enter from the user now (null while
  // none is, or during any other act): code that moves the focus inside it
  // moves it as the keyboard does. ui::input sets it for each act.
  Form* keyboardForm() const { return keyForm_; }
  void setKeyboardForm(Form* f) { keyForm_ = f; }

 private:
  friend class Form;
  void added(Form* f);
  void removed(Form* f);
  void activate(Form* f);
  void deactivateQuietly(Form* f);
  void activateNext(Form* closing);
  void popModal(Form* f);

  Desktop& desktop_;
  std::string appTitle_;
  std::vector<Form*> live_;
  std::vector<Form*> order_;  // activation order, most recent last
  std::vector<Form*> modals_;
  Form* active_ = nullptr;
  Form* activating_ = nullptr;
  Form* keyForm_ = nullptr;
  WindowRegistry forms_{*this};  // last: its windows go first
};

// Message box through the session's desktop (for code outside a window).
inline int MsgBox(Session& session, std::string_view text, int flags = vbOKOnly, std::string_view title = {}) {
  return session.MsgBox(text, flags, title);
}

}  // namespace ui
