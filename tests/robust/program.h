// A whole program for the robustness tests: a fresh logged-in database with
// every window registered, on a desktop that answers whatever it is shown
// (message boxes with their first button, modal windows closed unless a
// handler is given) and records it, and a small script language to drive
// windows by control name.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/context.h"
#include "reports/recording_output.h"
#include "support/fault.h"
#include "support/temp_db.h"
#include "ui/testing/driver.h"
#include "ui/testing/test_desktop.h"

namespace ui {
class Control;
class Form;
}  // namespace ui

namespace robust {

class AutoDesktop : public ui::testing::TestDesktop {
 public:
  struct Box {
    std::string text, title;
    int flags = 0;
    int answer = 0;
    int writes = 0;      // write statements counted when it was shown
    bool afterFault = false;  // shown after the injected failure
  };
  std::vector<Box> boxes;
  std::vector<std::string> modals;  // names of the modal windows shown
  // Chooses the answer of a box; by default its first button (Cancel for
  // Retry/Cancel, so nothing loops).
  std::function<int(const Box&)> answer;
  // Acts inside a modal window of that name; others are closed as shown.
  std::map<std::string, std::function<void(ui::Form&)>> modalActs;
  const testsupport::StatementFault* fault = nullptr;

  int msgBox(const std::string& text, int flags, const std::string& title) override;
  void runModal(ui::Form& form) override;
};

class Program {
 public:
  Program();
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  data::DbConn& db() { return ctx.db(); }
  // Loads and shows the window as the menu does.
  ui::Form& open(const std::string& name);
  // Runs a script on the window (see RunScript).
  void run(ui::Form& form, const std::string& script);
  // What the driver could not do (a control missing, disabled or hidden).
  std::vector<std::string> failures;

  testsupport::TempDir dir;
  AutoDesktop desk;
  reports::RecordingOutput out;
  app::AppContext ctx{desk, out};
  ui::testing::Driver drv{desk};
};

// Starts the program on the books of `dataFolder` the way main() does: the
// run-time state back to its initial values, then Main, which takes the lock
// file and shows the main window, whose load opens the database; the login
// window is answered with the delivered administrator's work number and
// password. True when the main window is up; false when the start ended the
// program (a second copy refused, a failed login or database).
bool StartUp(Program& p, const std::filesystem::path& dataFolder);

// fork(), the child killed when the test process ends, so that a test cut
// short by a failure or a time limit leaves no copy of the program working on.
int ForkChild();

// Tables the queries fill for their lists (named ...Tmp): nobody's work.
std::vector<std::string> ScratchTables(data::DbConn& db);

// The boxes shown, one a line: flags (after "!" when shown after the injected
// failure), title and text.
std::string BoxesText(const std::vector<AutoDesktop::Box>& boxes);

// Finds a control by "name" or "name(index)"; null when none.
ui::Control* FindControl(ui::Form& form, const std::string& ref);

// Steps separated by ';', each a verb and its arguments:
//   click C | dblclick C | type C text | retype C text | enter C | tick C | select C
//   cell G row col | dblcell G row col | choose C index-or-text | tool T key
//   date C YYYY-MM-DD | show FORM (later steps act on that window)
//   on FORM step, step ... (acts inside that modal window whenever it opens)
//   menu ITEM (clicks that item of the main window's menu)
//   pick G (Enter in grid G when it lists a row: a lookup's choice)
// "\r" in a text types Enter. A missing control is a driver failure.
void RunScript(Program& p, ui::Form& form, const std::string& script);

}  // namespace robust
