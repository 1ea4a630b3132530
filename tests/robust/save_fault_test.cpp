// Every save of the program, run once to count its write statements and then
// once per statement with that statement failing: the database must be left
// exactly as before, and the window must say so (never report success).
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>

#include "robust/saves.h"
#include "ui/form.h"

namespace robust {
namespace {

struct SaveRun {
  std::string before, after;
  int writes = 0;
  bool fired = false;
  std::string escaped;  // an exception that left the window
  std::vector<AutoDesktop::Box> boxes;
  std::vector<std::string> failures;
};

// A fresh program: seed, open the window, arm the fault, run the save.
SaveRun runSave(const SaveCase& c, int failAt) {
  SaveRun r;
  Program p;
  c.seed.run(p.db());
  ui::Form& form = OpenWindow(p, c.window);
  testsupport::StatementFault fault(p.db());
  const std::vector<std::string> scratch = ScratchTables(p.db());
  fault.ignore(scratch);
  p.desk.fault = &fault;
  r.before = testsupport::DumpDatabase(p.db(), scratch);
  fault.failAt(failAt);
  try {
    if (c.act)
      c.act(p, form);
    else
      p.run(form, c.script);
  } catch (const std::exception& e) {
    r.escaped = e.what();
  }
  r.writes = fault.count();
  r.fired = fault.fired();
  p.desk.fault = nullptr;
  r.after = testsupport::DumpDatabase(p.db(), scratch);
  r.boxes = p.desk.boxes;
  r.failures = p.failures;
  return r;
}

std::string boxesText(const std::vector<AutoDesktop::Box>& boxes) {
  std::string out;
  for (auto& b : boxes) out += "  [" + std::to_string(b.writes) + (b.afterFault ? "!" : "") + "] " + b.text + "\n";
  return out.empty() ? "  (no message)\n" : out;
}

std::string name(const SaveCase& c) { return std::string(c.window) + " " + c.what; }

TEST(SaveFaults, EveryFailingStatementOfEverySaveLeavesTheDatabaseAsBeforeAndSaysSo) {
  int saves = 0, injected = 0;
  for (const SaveCase& c : AllSaves()) {
    SCOPED_TRACE(name(c));
    SaveRun base = runSave(c, 0);
    ASSERT_TRUE(base.escaped.empty()) << name(c) << ": " << base.escaped;
    for (auto& f : base.failures) ADD_FAILURE() << name(c) << ": " << f;
    if (base.writes == 0 || base.before == base.after) {
      ADD_FAILURE() << name(c) << " saved nothing; messages:\n" << boxesText(base.boxes);
      continue;
    }
    // What the window says once everything is written: its success.
    std::set<std::string> success;
    for (auto& b : base.boxes)
      if (b.writes == base.writes) success.insert(b.text);
    ++saves;
    std::cout << name(c) << ": " << base.writes << " write statements\n";
    for (int n = 1; n <= base.writes; ++n) {
      SaveRun r = runSave(c, n);
      ++injected;
      std::string where = name(c) + ", statement " + std::to_string(n) + " of " + std::to_string(base.writes);
      if (!r.fired) {
        ADD_FAILURE() << where << ": the statement never ran";
        continue;
      }
      EXPECT_EQ(r.after, r.before) << where << ": the failed save changed the database";
      bool said = !r.escaped.empty() || std::any_of(r.boxes.begin(), r.boxes.end(), [](auto& b) { return b.afterFault; });
      EXPECT_TRUE(said) << where << ": no error shown";
      for (auto& b : r.boxes)
        if (b.afterFault && success.count(b.text))
          ADD_FAILURE() << where << ": success reported after the failure: " << b.text << "\n" << boxesText(r.boxes);
      // The person reads what went wrong in the program's own words: neither
      // the database's text (unless the window is made to show it) nor an
      // error escaping as a run-time error.
      for (auto& b : r.boxes)
        if (!c.showsDatabaseText && b.text.find(testsupport::StatementFault::kMessage) != std::string::npos)
          ADD_FAILURE() << where << ": the database's text shown: " << b.text;
      EXPECT_TRUE(r.escaped.empty()) << where << ": the error left the window: " << r.escaped;
    }
  }
  std::cout << saves << " saves, " << injected << " statement failures injected\n";
}

// Every registered window either has its saves in the table or is known to
// save nothing, so a new window cannot be left out.
TEST(SaveFaults, EveryRegisteredWindowIsListedAsSavingOrNot) {
  Program p;
  std::set<std::string> listed(WindowsWithoutSave().begin(), WindowsWithoutSave().end());
  listed.insert(EditorsOfListedSaves().begin(), EditorsOfListedSaves().end());
  for (const SaveCase& c : AllSaves()) listed.insert(WindowName(c.window));
  for (const std::string& w : p.ctx.forms().names())
    EXPECT_TRUE(listed.count(w)) << w << " is neither in the table of saves nor among the windows without a save";
}

}  // namespace
}  // namespace robust
