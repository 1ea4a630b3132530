// Event slots of controls and forms: assign a handler, raise with arguments.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace ui {

// One handler per event, as the original had one event procedure. Copying a
// control (its reset to the design) keeps the handlers it already has.
template <class... A>
class Event {
 public:
  Event() = default;
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }

  // Sets the handler; any callable taking the event's arguments, or nullptr.
  template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Event>)
  Event& operator=(F&& f) {
    fn_ = std::forward<F>(f);
    return *this;
  }

  explicit operator bool() const { return static_cast<bool>(fn_); }

  // Raises the event; does nothing without a handler. A copy runs, so the
  // handler may replace itself or unload its form while it runs.
  void operator()(A... args) const {
    if (!fn_) return;
    auto f = fn_;
    f(args...);
  }

 private:
  std::function<void(A...)> fn_;
};

}  // namespace ui
