/*
 * Acts as a scripted Desktop for tests. msgBox, runModal and the file and folder choosers each
 * consume the next scripted answer from their queue, and each record what they showed in shown_.
 * shownText renders that record for failure messages. Time comes from nowMs_, which only advanceMs
 * (or wait) moves, firing the timers that timerChanged registered. Every complaint goes through
 * fail, which calls onFailure if one is set and otherwise throws. Because fail can return, each
 * caller then goes on with a fallback value.
 */
#include "ui/testing/test_desktop.h"

#include <algorithm>
#include <cstdio>

#include "ui/form.h"
#include "ui/misc_controls.h"

namespace ui::testing {
namespace {

std::string describeBox(const std::string& text, const std::string& title, int flags) {
  return "\"" + text + "\" (title \"" + title + "\", icon " + std::to_string(iconOf(flags)) + ", buttons " +
         std::to_string(buttonsOf(flags)) + ")";
}

}  // namespace

// The order matters: msgBox indexes this list with the default-button number. OK-only flags and
// any unlisted button code give just {vbOK}.
std::vector<int> answersOf(int flags) {
  switch (buttonsOf(flags)) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
  }
}

// The clock starts at a fixed moment, so now() gives the same value in every run.
TestDesktop::TestDesktop() : nowMs_(DateTime{2009, 8, 31, 9, 0, 0}.toMs()) {}

TestDesktop::~TestDesktop() {
  // Throwing out of a destructor would terminate the program, so a failure from the default hook
  // is caught here and printed instead.
  try {
    verifyDone();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "TestDesktop: %s\n", e.what());
  }
}

void TestDesktop::fail(const std::string& message) {
  // With a hook set, fail returns normally, and callers must still produce a usable result.
  if (onFailure) {
    onFailure(message);
    return;
  }
  throw TestFailure(message);
}

TestDesktop& TestDesktop::expectMsgBox(std::string text, std::string title, int flags, int answer,
                                       std::function<void()> whileShown) {
  boxes_.push_back({std::move(text), std::move(title), flags, answer, std::move(whileShown)});
  // Returns *this so that expectations can be chained in the order the boxes must appear.
  return *this;
}

void TestDesktop::onModal(const std::string& formName, std::function<void(Form&)> handler, int times) {
  // Each call appends to the queue for that name. A times of -1 never counts down, so such a
  // handler stays at the front for good.
  modals_[formName].push_back({std::move(handler), times});
}

void TestDesktop::answerChooser(std::optional<std::string> path) { choosers_.push_back(std::move(path)); }

void TestDesktop::setNow(const DateTime& t) { nowMs_ = t.toMs(); }

void TestDesktop::setScreen(int widthTwips, int heightTwips) {
  screenW_ = widthTwips;
  screenH_ = heightTwips;
}

void TestDesktop::setPrinters(std::vector<std::string> names, std::string defaultName) {
  printers_ = std::move(names);
  defaultPrinter_ = std::move(defaultName);
}

std::vector<Shown> TestDesktop::msgBoxes() const {
  std::vector<Shown> out;
  for (auto& s : shown_)
    if (s.kind == Shown::MsgBox) out.push_back(s);
  return out;
}

std::vector<std::string> TestDesktop::msgTexts() const {
  std::vector<std::string> out;
  for (auto& s : shown_)
    if (s.kind == Shown::MsgBox) out.push_back(s.text);
  return out;
}

const Shown* TestDesktop::lastMsgBox() const {
  // The pointer is into shown_ and becomes invalid once the record grows or is cleared.
  for (auto it = shown_.rbegin(); it != shown_.rend(); ++it)
    if (it->kind == Shown::MsgBox) return &*it;
  return nullptr;
}

std::string TestDesktop::shownText() const {
  // The names are indexed by Shown::Kind and must stay in the enum's order.
  static const char* names[] = {"message box", "modal window", "window", "program", "address", "file",
                                "file chooser", "folder chooser"};
  std::string out;
  for (auto& s : shown_) {
    out += "  ";
    out += names[s.kind];
    out += ": ";
    out += s.kind == Shown::MsgBox ? describeBox(s.text, s.title, s.flags) : s.text + " \"" + s.title + "\"";
    out += "\n";
  }
  return out.empty() ? "  (nothing)\n" : out;
}

void TestDesktop::verifyDone() {
  std::string missing;
  // Every unused box counts, but only handlers with times above 0 count. Handlers with -1 are
  // never reported.
  for (auto& b : boxes_) missing += "  message box " + describeBox(b.text, b.title, b.flags) + "\n";
  for (auto& [name, list] : modals_)
    for (auto& h : list)
      if (h.times > 0) missing += "  modal window " + name + "\n";
  // The scripts are dropped before fail, so a later call (such as the one in the destructor) does
  // not report them a second time.
  boxes_.clear();
  for (auto& [name, list] : modals_)
    list.erase(std::remove_if(list.begin(), list.end(), [](const Handler& h) { return h.times > 0; }), list.end());
  if (!missing.empty()) fail("expected but never shown:\n" + missing + "shown:\n" + shownText());
}

int TestDesktop::msgBox(const std::string& text, int flags, const std::string& title) {
  std::vector<int> answers = answersOf(flags);
  // The default-button number is clamped to the last answer. Example: on a yes/no box a default
  // number of 2 gives min(2, 1) = 1, which is vbNo.
  int fallback = answers[std::min<std::size_t>(defaultButtonOf(flags), answers.size() - 1)];
  // The box is recorded before it is checked, so an unexpected box appears in its own failure
  // message.
  shown_.push_back({Shown::MsgBox, text, title, flags, fallback});
  if (boxes_.empty()) {
    fail("unexpected message box " + describeBox(text, title, flags) + "\nshown:\n" + shownText());
    return fallback;
  }
  Box b = std::move(boxes_.front());
  boxes_.pop_front();
  // Expected flags with no button part accept any buttons.
  bool buttonsMatch = buttonsOf(b.flags) == 0 || buttonsOf(b.flags) == buttonsOf(flags);
  if (b.text != text || b.title != title || iconOf(b.flags) != iconOf(flags) || !buttonsMatch)
    fail("message box " + describeBox(text, title, flags) + " shown where " + describeBox(b.text, b.title, b.flags) +
         " was expected");
  // After a mismatch that did not throw, the scripted answer is still used if the box offers it.
  // Otherwise the default button's answer is returned.
  if (std::find(answers.begin(), answers.end(), b.answer) == answers.end()) {
    fail("answer " + std::to_string(b.answer) + " is no button of " + describeBox(text, title, flags));
    return fallback;
  }
  shown_.back().answer = b.answer;
  // whileShown runs after the answer is recorded, so code inside it sees this box in the record
  // with its answer.
  if (b.whileShown) b.whileShown();
  return b.answer;
}

void TestDesktop::runModal(Form& form) {
  shown_.push_back({Shown::Modal, form.name(), form.caption()});
  auto it = modals_.find(form.name());
  // An unexpected window is recorded, reported and hidden so that it does not stay open.
  if (it == modals_.end() || it->second.empty()) {
    fail("unexpected modal window " + form.name() + " \"" + form.caption() + "\"\nshown:\n" + shownText());
    form.hide();
    return;
  }
  Handler& h = it->second.front();
  // The function is copied out because pop_front below destroys the Handler that h refers to.
  auto fn = h.fn;
  if (h.times > 0 && --h.times == 0) it->second.pop_front();
  fn(form);
  // A handler that leaves the window up counts as a failure, and the window is hidden.
  if (form.visible() && form.isModal()) {
    fail("modal window " + form.name() + " is still open after its handler");
    form.hide();
  }
}

void TestDesktop::timerChanged(Timer& timer) {
  // The timer is due one interval from now. seq breaks ties between timers due at the same moment,
  // in the order they were scheduled, and restarting a running timer replaces its entry.
  if (timer.running())
    timers_[&timer] = Due{nowMs_ + timer.interval(), seq_++};
  else
    timers_.erase(&timer);
}

void TestDesktop::advanceMs(std::int64_t ms) {
  // A negative ms is treated as 0, so the clock never runs backwards.
  std::int64_t target = nowMs_ + std::max<std::int64_t>(ms, 0);
  for (;;) {
    auto next = timers_.end();
    // Each pass picks the timer due earliest at or before target, then the lowest seq.
    for (auto it = timers_.begin(); it != timers_.end(); ++it)
      if (it->second.at <= target &&
          (next == timers_.end() || it->second.at < next->second.at ||
           (it->second.at == next->second.at && it->second.seq < next->second.seq)))
        next = it;
    if (next == timers_.end()) break;
    Timer* t = next->first;
    // The clock is set to the due time and the timer is rescheduled before it fires. That way
    // now() inside the timer reads its due time, and a stop or change made by the timer (through
    // timerChanged) overwrites this entry. Example: interval 100, starting at 0, advanceMs(250)
    // fires at 100 and 200, then leaves the clock at 250.
    nowMs_ = next->second.at;
    next->second = Due{nowMs_ + t->interval(), seq_++};
    t->fire();
  }
  nowMs_ = target;
}

bool TestDesktop::startProgram(const std::string& program, const std::vector<std::string>& args, WindowStyle style) {
  std::string line = program;
  // The record holds the program and its arguments joined by spaces. The window style is not used,
  // and the result is whatever setProgramsStart chose.
  for (auto& a : args) line += " " + a;
  shown_.push_back({Shown::Program, line, ""});
  return programsStart_;
}

bool TestDesktop::openUrl(const std::string& url) {
  shown_.push_back({Shown::Url, url, ""});
  return true;
}

bool TestDesktop::openFile(const std::string& path) {
  shown_.push_back({Shown::File, path, ""});
  return true;
}

std::optional<std::string> TestDesktop::chooser(Shown::Kind kind, const std::string& title) {
  // The dialog is recorded first, with its text filled in once the answer is known. An unexpected
  // dialog returns nullopt, as if it had been cancelled.
  shown_.push_back({kind, "", title});
  if (choosers_.empty()) {
    fail("unexpected chooser \"" + title + "\"\nshown:\n" + shownText());
    return std::nullopt;
  }
  auto answer = choosers_.front();
  choosers_.pop_front();
  shown_.back().text = answer.value_or("(cancelled)");
  return answer;
}

std::optional<std::string> TestDesktop::chooseOpenFile(const std::string& title, const std::string&,
                                                       const std::string&) {
  return chooser(Shown::FileDialog, title);
}

std::optional<std::string> TestDesktop::chooseSaveFile(const std::string& title, const std::string&,
                                                       const std::string&) {
  return chooser(Shown::FileDialog, title);
}

std::optional<std::string> TestDesktop::chooseFolder(const std::string& title, const std::string&) {
  return chooser(Shown::FolderDialog, title);
}

void TestDesktop::formShown(Form& form, ShowMode mode) {
  // Modal windows are recorded by runModal, so only modeless ones are added here.
  if (mode == Modeless) shown_.push_back({Shown::Window, form.name(), form.caption()});
}

}  // namespace ui::testing
