/*
 * Implements the test harness: a Program owns a temporary folder, a recording desktop, an app
 * context and a driver, and logs in and registers every window on construction. AutoDesktop
 * answers each message box on its own and records it in boxes, and runs a handler named in
 * modalActs when a modal window opens. RunScript splits a script into steps and passes each to the
 * driver, and the desktop and RunScript both report through the Program's failures list. StartUp
 * resets the run state and runs the real Main on a folder, answering the login window with the
 * administrator's password.
 */
#include "robust/program.h"

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "app/password.h"
#include "app/frmQuenzar.h"
#include "app/startup.h"
#include "product/windows.h"
#include "support/app_fixture.h"
#include "ui/ui.h"

namespace robust {
namespace {

// These tests make hundreds of fresh databases: in memory where the system
// offers a memory folder and none was chosen.
const bool kMemoryFolder = [] {
  // Runs at static initialisation; setenv's last argument 0 never replaces a value set in the
  // meantime, and nothing changes when TMPDIR is set or /dev/shm is missing.
  if (!std::getenv("TMPDIR") && std::filesystem::is_directory("/dev/shm")) setenv("TMPDIR", "/dev/shm", 0);
  return true;
}();

}  // namespace

int AutoDesktop::msgBox(const std::string& text, int flags, const std::string& title) {
  // While the base desktop has answers queued, the box is left to it and not recorded in boxes.
  if (pendingMsgBoxes() > 0) return TestDesktop::msgBox(text, flags, title);
  // Records the statement count and whether the injected fault had fired when the box was shown;
  // both stay 0 or false with no fault.
  Box b{text, title, flags, 0, fault ? fault->count() : 0, fault && fault->fired()};
  std::vector<int> answers = ui::testing::answersOf(flags);
  // Retry/Cancel gets Cancel so a retry loop ends; other boxes get their first button.
  b.answer = ui::buttonsOf(flags) == ui::vbRetryCancel ? ui::vbCancel : answers.front();
  // A test's chooser, when set, overrides the default answer.
  if (answer) b.answer = answer(b);
  boxes.push_back(b);
  return b.answer;
}

void AutoDesktop::runModal(ui::Form& form) {
  modals.push_back(form.name());
  auto it = modalActs.find(form.name());
  if (it != modalActs.end()) it->second(form);
  // A modal window left open by its handler, or without one, is hidden so the caller goes on as if
  // it were closed.
  if (form.loaded() && form.visible() && form.isModal()) form.hide();
}

Program::Program() {
  // Driver failures from the desktop land in the same list as the script's own.
  desk.onFailure = [this](const std::string& m) { failures.push_back(m); };
  // A fixed clock of 15 December 2009, inside the period the seeds use.
  desk.setNow(ui::DateTime{2009, 12, 15, 9, 0, 0, 0});
  // The login comes before the windows are registered, so every window opens on a logged-in
  // context.
  testsupport::LogInAdministrator(ctx, dir.path());
  product::RegisterWindows(ctx.forms());
}

Program::~Program() = default;

bool StartUp(Program& p, const std::filesystem::path& dataFolder) {
  // Nothing of the fixture's login: the start fills it.
  p.ctx.DbConn.reset();
  // Assigning a default RunState resets only that base part of the context.
  static_cast<app::RunState&>(p.ctx) = app::RunState{};
  p.ctx.AppPath = p.ctx.DataPath = dataFolder.string();
  // The handler keeps p by reference and fires when Main shows the login window.
  p.desk.modalActs["frmLogin"] = [&p](ui::Form& login) {
    RunScript(p, login, "retype txtUserName 1111; retype txtPassword " + app::InitialPassword() + "; click Command1");
  };
  // Main's result tells whether the main window came up.
  return app::Main(p.ctx);
}

int ForkChild() {
  const pid_t parent = getpid();
  const pid_t pid = fork();
  // In the child, if the parent died before prctl took effect, getppid differs and the child exits
  // at once; _exit skips the parent's atexit handlers. Returns 0 in the child, the child's pid in
  // the parent, and -1 when fork fails.
  if (pid == 0 && (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent)) _exit(1);
  return pid;
}

ui::Form& Program::open(const std::string& name) {
  ui::Form& f = ctx.forms().get(name);
  // Only a loaded but hidden form is shown.
  if (f.loaded() && !f.visible()) f.show();
  return f;
}

void Program::run(ui::Form& form, const std::string& script) { RunScript(*this, form, script); }

std::vector<std::string> ScratchTables(data::DbConn& db) {
  std::vector<std::string> out;
  // lower() makes the match case-insensitive, so names ending in Tmp or TMP count.
  for (auto& r : db.query("select name from sqlite_master where type='table' and lower(name) like '%tmp'"))
    out.push_back(r.at(0));
  return out;
}

std::string BoxesText(const std::vector<AutoDesktop::Box>& boxes) {
  std::string out;
  for (auto& b : boxes)
    out += "  [" + std::string(b.afterFault ? "!" : "") + std::to_string(b.flags) + "] " + b.title + ": " + b.text +
           "\n";
  // An empty list still prints a line, so failure output is never blank.
  return out.empty() ? "  (no message)\n" : out;
}

ui::Control* FindControl(ui::Form& form, const std::string& ref) {
  std::size_t open = ref.find('(');
  if (open == std::string::npos) return form.control(ref);
  // "mshResult(2)" looks up mshResult at index 2; stoi stops at the closing parenthesis.
  return form.control(ref.substr(0, open), std::stoi(ref.substr(open + 1)));
}

namespace {

std::string trim(const std::string& s) {
  std::size_t b = s.find_first_not_of(" \t\n"), e = s.find_last_not_of(" \t\n");
  // Text of blanks only gives "" rather than a range past the end.
  return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

std::string unescape(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Only backslash followed by r becomes Enter; any other backslash is kept.
    if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'r') {
      out += '\r';
      ++i;
    } else {
      out += s[i];
    }
  }
  return out;
}

}  // namespace

void RunScript(Program& p, ui::Form& start, const std::string& script) {
  ui::Form* form = &start;
  std::stringstream steps(script);
  // Steps split on every ';', so no text argument can hold one; this is why "on" separates its
  // inner steps with commas.
  for (std::string step; std::getline(steps, step, ';');) {
    step = trim(step);
    if (step.empty()) continue;
    std::istringstream in(step);
    std::string verb, name;
    in >> verb >> name;
    std::string rest;
    std::getline(in, rest);
    if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
    if (verb == "show") {
      // Later steps act on this window until the next show.
      form = &p.open(name);
      continue;
    }
    if (verb == "menu") {
      auto& main = p.ctx.forms().instance<app::frmQuenzar>("frmQuenzar");
      p.drv.clickMenu(main.menu(name));
      continue;
    }
    if (verb == "on") {
      // The rest runs inside that modal window when it opens.
      std::string inner = rest;
      // Every comma becomes a step separator, so no inner text can hold a comma.
      for (char& ch : inner)
        if (ch == ',') ch = ';';
      // Replaces any earlier handler for that window; it keeps its steps by value and p by
      // reference.
      p.desk.modalActs[name] = [&p, inner](ui::Form& f) { RunScript(p, f, inner); };
      continue;
    }
    ui::Control* c = FindControl(*form, name);
    if (!c) {
      // A missing control is recorded and the script goes on with its next step.
      p.failures.push_back(form->name() + " has no control " + name + " (step \"" + step + "\")");
      continue;
    }
    std::istringstream args(rest);
    int a = 0, b = 0;
    if (verb == "click") p.drv.click(*c);
    else if (verb == "dblclick") p.drv.dblClick(*c);
    else if (verb == "type") p.drv.type(*c, unescape(rest));
    else if (verb == "retype") p.drv.retype(*c, unescape(rest));
    else if (verb == "enter") p.drv.press(*c, ui::Key::Enter);
    else if (verb == "pick") {
      auto& grid = dynamic_cast<ui::FlexGrid&>(*c);
      bool listed = false;
      // Checks the first row under the fixed rows, from the first non-fixed column; Enter is
      // pressed only when some cell there has text, so an empty lookup chooses nothing.
      for (int col = grid.fixedCols(); grid.rows() > grid.fixedRows() && col < grid.cols(); ++col)
        listed = listed || !grid.textMatrix(grid.fixedRows(), col).empty();
      if (listed) p.drv.press(grid, ui::Key::Enter);
    }
    else if (verb == "tick") p.drv.tick(dynamic_cast<ui::CheckBox&>(*c));
    else if (verb == "select") p.drv.select(dynamic_cast<ui::OptionButton&>(*c));
    else if (verb == "cell" && args >> a >> b) p.drv.clickCell(dynamic_cast<ui::FlexGrid&>(*c), a, b);
    else if (verb == "dblcell" && args >> a >> b) p.drv.dblClickCell(dynamic_cast<ui::FlexGrid&>(*c), a, b);
    else if (verb == "choose") {
      auto& combo = dynamic_cast<ui::ComboBox&>(*c);
      // All-digit text chooses by index, anything else by item text: "choose Combo1 2" picks index
      // 2, "choose Combo1 主仓" the item named so.
      if (!rest.empty() && rest.find_first_not_of("0123456789") == std::string::npos)
        p.drv.choose(combo, std::stoi(rest));
      else
        p.drv.choose(combo, rest);
    } else if (verb == "tool") p.drv.clickButton(dynamic_cast<ui::Toolbar&>(*c), rest);
    else if (verb == "date") p.drv.pickDate(dynamic_cast<ui::DatePicker&>(*c), rest);
    else p.failures.push_back("unknown step \"" + step + "\"");
  }
}

}  // namespace robust
