// The desktop of the tests: message boxes answered by script, modal windows
// acted on by handlers, a clock moved by hand, and a record of everything
// shown. Anything shown that no script expected fails the test through the
// failure hook (by default it throws TestFailure; a GoogleTest fixture sets
// it to ADD_FAILURE).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui/constants.h"
#include "ui/desktop.h"

namespace ui {
class Form;
}

namespace ui::testing {

class TestFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One thing the desktop showed or did.
struct Shown {
  enum Kind { MsgBox, Modal, Window, Program, Url, File, FileDialog, FolderDialog };
  Kind kind;
  std::string text;   // message, window name, program line, address or path
  std::string title;  // box title, window caption or dialog title
  int flags = 0;      // message box flags
  int answer = 0;     // message box answer
};

class TestDesktop : public Desktop {
 public:
  TestDesktop();
  ~TestDesktop() override;  // reports scripts left unused through the hook

  // Called with a message on every failure. Default: throw TestFailure.
  std::function<void(const std::string&)> onFailure;
  void fail(const std::string& message);

  // The next message box must have this text, title and icon (the icon part
  // of flags: vbCritical, vbQuestion, vbExclamation, vbInformation or 0);
  // buttons are checked too when flags carries any. It is answered with
  // answer, which must be one of its buttons. whileShown runs while it is up.
  TestDesktop& expectMsgBox(std::string text, std::string title, int flags, int answer = vbOK,
                            std::function<void()> whileShown = nullptr);
  int pendingMsgBoxes() const { return static_cast<int>(boxes_.size()); }

  // When the window of that name is shown modally, handler acts inside it
  // (with a Driver) and must close it. Handlers of one name run in the order
  // given, each `times` times (-1: every time from then on).
  void onModal(const std::string& formName, std::function<void(Form&)> handler, int times = 1);
  template <class T>
  void onModal(const std::string& formName, std::function<void(T&)> handler, int times = 1) {
    onModal(formName, [handler](Form& f) { handler(dynamic_cast<T&>(f)); }, times);
  }

  // The answers of the next file or folder choosers, in order (nullopt: cancelled).
  void answerChooser(std::optional<std::string> path);

  // Clock.
  void setNow(const DateTime& t);
  // Moves the clock on, firing each timer as it falls due, in time order.
  void advanceMs(std::int64_t ms);
  void advanceSeconds(double s) { advanceMs(static_cast<std::int64_t>(s * 1000)); }

  void setScreen(int widthTwips, int heightTwips);
  void setPrinters(std::vector<std::string> names, std::string defaultName);
  void setProgramsStart(bool ok) { programsStart_ = ok; }

  // What was shown, in order.
  const std::vector<Shown>& shown() const { return shown_; }
  std::vector<Shown> msgBoxes() const;
  // The texts of the message boxes shown, in order.
  std::vector<std::string> msgTexts() const;
  const Shown* lastMsgBox() const;
  // The record as lines of text, for failure messages.
  std::string shownText() const;
  void clearShown() { shown_.clear(); }
  // Fails for message boxes and one-time modal handlers never used.
  void verifyDone();

  // Desktop.
  int msgBox(const std::string& text, int flags, const std::string& title) override;
  void runModal(Form& form) override;
  DateTime now() override { return DateTime::fromMs(nowMs_); }
  void timerChanged(Timer& timer) override;
  void doEvents() override {}
  void wait(int ms) override { advanceMs(ms); }
  int screenWidth() override { return screenW_; }
  int screenHeight() override { return screenH_; }
  std::vector<std::string> printers() override { return printers_; }
  std::string defaultPrinter() override { return defaultPrinter_; }
  bool startProgram(const std::string& program, const std::vector<std::string>& args, WindowStyle style) override;
  bool openUrl(const std::string& url) override;
  bool openFile(const std::string& path) override;
  std::optional<std::string> chooseOpenFile(const std::string& title, const std::string& filter,
                                            const std::string& startFolder) override;
  std::optional<std::string> chooseSaveFile(const std::string& title, const std::string& filter,
                                            const std::string& suggested) override;
  std::optional<std::string> chooseFolder(const std::string& title, const std::string& startFolder) override;
  void formShown(Form& form, ShowMode mode) override;
  void endProgram() override { ended = true; }
  bool ended = false;  // endProgram was called
  void setBusy(bool on) override {
    busy += on ? 1 : -1;
    if (on) ++busyTimes;
  }
  int busy = 0;       // the busy pointer is on while above 0
  int busyTimes = 0;  // how often it was turned on

 private:
  struct Box {
    std::string text, title;
    int flags, answer;
    std::function<void()> whileShown;
  };
  struct Handler {
    std::function<void(Form&)> fn;
    int times;
  };
  struct Due {
    std::int64_t at;
    std::uint64_t seq;
  };
  std::optional<std::string> chooser(Shown::Kind kind, const std::string& title);

  std::deque<Box> boxes_;
  std::map<std::string, std::deque<Handler>> modals_;
  std::deque<std::optional<std::string>> choosers_;
  std::map<Timer*, Due> timers_;
  std::uint64_t seq_ = 0;
  std::int64_t nowMs_;
  int screenW_ = 1024 * 15, screenH_ = 768 * 15;
  std::vector<std::string> printers_{"Test Printer"};
  std::string defaultPrinter_ = "Test Printer";
  bool programsStart_ = true;
  std::vector<Shown> shown_;
};

// The answers a message box with these flags offers, its first button first.
std::vector<int> answersOf(int flags);

}  // namespace ui::testing
