// The table of every save of the program: each subsystem lists its saves in
// its own saves_<subsystem>.cpp, one line each, and the fault test runs them
// all. A window that saves and is not listed here fails the coverage test.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "robust/program.h"
#include "robust/seed.h"

namespace robust {

struct SaveCase {
  const char* window;  // the registered window that saves, ":N" after it opens it with ListMode N
  const char* what;    // the save, in a few words
  Seed seed;           // the rows it starts from
  std::string script;  // the steps of the save on the opened window (RunScript)
  void (*act)(Program&, ui::Form&) = nullptr;  // instead of the script, for a save needing more
  // The window shows a failed save in the database's own words, as the stock
  // documents do; any other window doing so fails the test.
  bool showsDatabaseText = false;
};

std::vector<SaveCase>& AllSaves();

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
