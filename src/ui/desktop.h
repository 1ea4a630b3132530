// What the windows need of the machine: message boxes, modal runs, the clock
// and timers, DoEvents, screen, printers, programs, URLs and file choosers.
// The Qt front end implements it for real; testing::TestDesktop for tests.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/constants.h"

namespace ui {

class Form;
class Timer;

// A local date and time.
struct DateTime {
  int year = 2000, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0, millisecond = 0;

  std::string dateText() const;  // "YYYY-MM-DD"
  std::string timeText() const;  // "hh:mm:ss"
  std::string text() const;      // "YYYY-MM-DD hh:mm:ss"
  // Milliseconds since 1970-01-01 00:00 of the same calendar (no time zone).
  std::int64_t toMs() const;
  static DateTime fromMs(std::int64_t ms);
  bool operator==(const DateTime&) const = default;
};

class Desktop {
 public:
  virtual ~Desktop() = default;

  // Shows a message box (flags: buttons + icon + default button, the vb
  // constants) and returns the answer (vbOK, vbYes ...).
  virtual int msgBox(const std::string& text, int flags, const std::string& title) = 0;
  // Runs a window shown modally until it is hidden or unloaded.
  virtual void runModal(Form& form) = 0;

  virtual DateTime now() = 0;
  std::string today() { return now().dateText(); }
  // A timer was enabled, disabled or given a new interval: (re)start its
  // countdown when timer.running(), stop it otherwise.
  virtual void timerChanged(Timer& timer) = 0;
  // Handles pending events (DoEvents).
  virtual void doEvents() = 0;
  // Keeps events flowing for ms milliseconds (timers due meanwhile fire).
  virtual void wait(int ms) = 0;
  // Screen size in twips.
  virtual int screenWidth() = 0;
  virtual int screenHeight() = 0;
  // Installed printers by device name, and the default one ("" when none).
  virtual std::vector<std::string> printers() = 0;
  virtual std::string defaultPrinter() = 0;
  // Starts a program without waiting for it; false when it could not start.
  virtual bool startProgram(const std::string& program, const std::vector<std::string>& args,
                            WindowStyle style = vbNormalFocus) = 0;
  // Opens an address in the browser, or a file with its default program.
  virtual bool openUrl(const std::string& url) = 0;
  virtual bool openFile(const std::string& path) = 0;
  // File and folder choosers; nullopt when cancelled. filter as "Excel (*.xlsx)".
  virtual std::optional<std::string> chooseOpenFile(const std::string& title, const std::string& filter,
                                                    const std::string& startFolder) = 0;
  virtual std::optional<std::string> chooseSaveFile(const std::string& title, const std::string& filter,
                                                    const std::string& suggested) = 0;
  virtual std::optional<std::string> chooseFolder(const std::string& title, const std::string& startFolder) = 0;
  // The clipboard's text: what Ctrl+C and Ctrl+X put there, Ctrl+V takes.
  virtual std::string clipboardText() { return clipboard_; }
  virtual void setClipboardText(const std::string& text) { clipboard_ = text; }
  // The busy (hourglass) pointer on or off.
  virtual void setBusy(bool busy) {}
  // Ends the program once the running handler returns (the original's End).
  virtual void endProgram() {}

  // Notices for a front end; the model has already changed. A modal show is
  // followed by runModal.
  virtual void formShown(Form& form, ShowMode mode) {}
  virtual void formHidden(Form& form) {}
  virtual void formUnloaded(Form& form) {}

 private:
  std::string clipboard_;
};

}  // namespace ui
