// The table of every save of the program, by what it saves and how: each
// subsystem lists its saves in its own saves_<subsystem>.cpp, one line each,
// and the fault test runs them all. A window that saves and is not listed
// here fails the coverage test.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "robust/program.h"
#include "robust/seed.h"

namespace robust {

struct SaveCase {
  const char* kind;    // what is saved: "sale", "opening stock", "operator", ...
  const char* action;  // how: "new", "modify", "void", "delete", ...
  const char* window;  // the registered window that saves, ":N" after it opens it with ListMode N
  Seed seed;           // the rows it starts from
  // The steps on the opened window (RunSave): those before the step marked
  // ">>" type the document, the marked step and those after it save it.
  std::string script;
  void (*act)(Program&, ui::Form&) = nullptr;  // instead of the script, for a save needing more
  // The window shows a failed save in the database's own words, as the stock
  // documents do; any other window doing so fails the test.
  bool showsDatabaseText = false;
};

std::vector<SaveCase>& AllSaves();
// "kind action", and as a test name.
std::string SaveName(const SaveCase& c);
// The name as a parameterised test's: letters and digits, the rest "_".
std::string SaveTestName(const SaveCase& c);

// Runs a script as RunScript does, where the step marked ">>" (also inside
// "on FORM ...") calls the mark's begin first, and the mark's end is handed
// the window and the steps from the mark on once they have run.
void RunSave(Program& p, ui::Form& form, const std::string& script);
struct SaveMark {
  std::function<void()> begin;
  std::function<void(ui::Form&, const std::string&)> end;
};
// The one mark of the case running.
SaveMark& TheSaveMark();

// Opens "name" or "name:ListMode" as the menu does.
ui::Form& OpenWindow(Program& p, const std::string& window);
// The registered name of "name:ListMode".
std::string WindowName(const std::string& window);

// A subsystem's table of saves, added at start-up.
struct SaveTable {
  SaveTable(std::initializer_list<SaveCase> cases) { AllSaves().insert(AllSaves().end(), cases); }
};

// Windows that write nothing a person saves (queries, pickers, printouts).
const std::vector<std::string>& WindowsWithoutSave();
// Windows whose save runs inside a window of the table (modal editors, other
// instances of a window class): that entry covers them.
const std::vector<std::string>& EditorsOfListedSaves();
}  // namespace robust
