// Keeping the screen alive during a long operation, without letting the
// operation be started a second time meanwhile.
#pragma once

#include <functional>

namespace ui {
class Desktop;
}

namespace app {

// What a wait needs of the desktop: run pending window events once, and read
// the clock as seconds since midnight (with fraction) or any steady count.
struct EventPump {
  std::function<void()> DoEvents;
  std::function<double()> Seconds;
};

// Runs pending events once, then keeps running them until more than
// `seconds` have passed on the pump's clock. A clock that wraps at midnight
// is counted across it. Returns at once after one round when seconds <= 0.
void WaitSeconds(const EventPump& pump, float seconds);
// The same on the desktop: runs pending events once, then keeps them flowing
// (timers included) on the desktop's clock until the time has passed.
void WaitSeconds(ui::Desktop& desk, float seconds);

// The busy (hourglass) pointer while it lives: held around an operation of
// some seconds that runs no events (one transaction), so the person sees the
// program at work.
class BusyPointer {
 public:
  explicit BusyPointer(ui::Desktop& desk);
  ~BusyPointer();
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;

 private:
  ui::Desktop& desk_;
};

// Held by a handler for the length of its operation: events run during a
// wait can deliver a second click on the same button, and the handler that
// finds its guard already taken must leave at once.
//   OperationGuard guard(backupRunning_);
//   if (!guard) return;
class OperationGuard {
 public:
  explicit OperationGuard(bool& running) : running_(running), entered_(!running) {
    if (entered_) running_ = true;
  }
  ~OperationGuard() {
    if (entered_) running_ = false;
  }
  OperationGuard(const OperationGuard&) = delete;
  OperationGuard& operator=(const OperationGuard&) = delete;
  // False when the operation was already running.
  explicit operator bool() const { return entered_; }

 private:
  bool& running_;
  bool entered_;
};

}  // namespace app
