// Every save of the program, run once to list its statements and then once
// per statement with that statement failing, refused by the database and then
// interrupted: reads, writes that change nothing, BEGIN and COMMIT included.
// A failure before the save is done must leave every table, the run-time
// values and the connection as before, say so (never report success), and
// leave the window able to save again; one after it (a refresh, the gift
// test) must leave the save whole and say so. Nothing may escape the window.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <set>

#include "data/value.h"
#include "robust/saves.h"
#include "ui/form.h"

namespace robust {

void PrintTo(const SaveCase& c, std::ostream* os) { *os << SaveName(c) << " (" << c.window << ")"; }

namespace {

constexpr int kCodes[] = {SQLITE_ABORT, SQLITE_INTERRUPT};

// Every table, read without counting.
std::string dump(data::DbConn& db, testsupport::StatementFault& fault) {
  fault.pause(true);
  std::string out = testsupport::DumpDatabase(db);
  fault.pause(false);
  return out;
}

// A dump with its salted hashes masked: each hashing salts afresh.
std::string masked(std::string dump) {
  for (std::size_t at = 0; (at = dump.find("$argon2id$", at)) != std::string::npos;)
    dump.replace(at, dump.find_first_of("|\n", at) - at, "<hash>");
  return dump;
}

// The run-time values a save may touch that differ.
std::string changedValues(const app::RunState& was, const app::RunState& is) {
  std::string out;
  auto text = [&](const char* name, const std::string& a, const std::string& b) {
    if (a != b) out += std::string(" ") + name + " " + a + " -> " + b;
  };
  auto number = [&](const char* name, double a, double b) {
    if (a != b) out += std::string(" ") + name + " " + value::NumText(a) + " -> " + value::NumText(b);
  };
  text("CurPeriod", was.CurPeriod, is.CurPeriod);
  number("CashAmount", was.CashAmount, is.CashAmount);
  number("ListMode", was.ListMode, is.ListMode);
  number("StoreScanFrom", was.StoreScanFrom, is.StoreScanFrom);
  number("FrugScanFrom", was.FrugScanFrom, is.FrugScanFrom);
  text("TallyCustomerNumber", was.TallyCustomerNumber, is.TallyCustomerNumber);
  text("TallyUncounted", was.TallyUncounted, is.TallyUncounted);
  text("TallyCarried", was.TallyCarried, is.TallyCarried);
  text("PrintTitle", was.PrintTitle, is.PrintTitle);
  text("PrintPartner", was.PrintPartner, is.PrintPartner);
  return out.empty() ? " (another value)" : out;
}

// One run of a save on a fresh program, failing statement `nth` (0: none).
// A failure is looked at where the steps of the save end (inside a modal
// window, before it closes) once it has happened, else at the end.
struct Attempt {
  bool marked = false, fired = false, captured = false, capturedAtEnd = false;
  std::string before;             // every table where the save began
  std::string atEnd;              // ... where its steps ended (the run without a failure)
  std::string after;              // ... where the failure is looked at
  app::RunState values;           // the run-time values where the save began
  std::string valuesChanged;      // those that differ where the failure is looked at
  bool openTransaction = false;
  std::vector<std::string> ran;   // the statements, in order
  std::vector<bool> changedRows;  // of each statement
  std::string escaped;            // an exception that left the window
  std::vector<AutoDesktop::Box> boxes;
  std::vector<std::size_t> shownAfter;  // statements run when each box was shown
  std::vector<std::string> failures;
  std::string again, escapedAgain;  // every table after saving once more
};

Attempt attempt(const SaveCase& c, int nth, int code, bool saveAgain) {
  Attempt a;
  Program p;
  c.seed.run(p.db());
  ui::Form& form = OpenWindow(p, c.window);
  testsupport::StatementFault fault(p.db());
  p.desk.fault = &fault;
  p.desk.answer = [&](const AutoDesktop::Box& b) {
    a.shownAfter.push_back(a.marked ? fault.statements().size() : 0);
    return b.answer;
  };
  auto capture = [&] {
    if (a.captured) return;
    a.captured = true;
    a.ran = fault.statements();
    for (std::size_t i = 1; i <= a.ran.size(); ++i) a.changedRows.push_back(fault.changedRows(i));
    a.fired = fault.fired();
    fault.failStatement(0, 0);
    a.openTransaction = p.db().inTransaction() || !sqlite3_get_autocommit(p.db().handle());
    if (!(a.values == p.ctx)) a.valuesChanged = changedValues(a.values, p.ctx);
    a.after = dump(p.db(), fault);
    a.boxes = p.desk.boxes;
  };
  SaveMark& mark = TheSaveMark();
  mark = {};
  mark.begin = [&] {
    if (a.marked) return;
    a.marked = true;
    a.before = dump(p.db(), fault);
    a.values = p.ctx;
    fault.failStatement(nth, code);
  };
  mark.end = [&](ui::Form& f, const std::string& steps) {
    if (nth == 0) a.atEnd = dump(p.db(), fault);
    if (!fault.fired() || a.captured) return;
    capture();
    a.capturedAtEnd = true;
    if (!saveAgain) return;
    try {
      p.run(f, steps);
    } catch (const std::exception& e) {
      a.escapedAgain = e.what();
    }
    a.again = dump(p.db(), fault);
  };
  try {
    if (c.act)
      c.act(p, form);
    else
      RunSave(p, form, c.script);
  } catch (const std::exception& e) {
    a.escaped = e.what();
  }
  capture();
  a.failures = p.failures;
  mark = {};
  return a;
}

// The rows that differ between two dumps, a few of each side.
std::string diff(const std::string& expected, const std::string& actual) {
  auto lines = [](const std::string& dump) {
    std::multiset<std::string> out;
    std::string table;
    std::size_t at = 0;
    while (at < dump.size()) {
      std::size_t end = dump.find('\n', at);
      std::string line = dump.substr(at, end - at);
      if (line.rfind("== ", 0) == 0) table = line.substr(3);
      else out.insert(table + ": " + line);
      at = end + 1;
    }
    return out;
  };
  std::multiset<std::string> e = lines(expected), a = lines(actual);
  std::string out;
  int shown = 0;
  for (auto& l : e)
    if (!a.count(l) && shown++ < 4) out += "  - " + l.substr(0, 200) + "\n";
  shown = 0;
  for (auto& l : a)
    if (!e.count(l) && shown++ < 4) out += "  + " + l.substr(0, 200) + "\n";
  return out;
}

// The statement after which the save is done: its last COMMIT or the last
// statement that changed rows, whichever comes later (1-based; 0 for none).
std::size_t donePoint(const Attempt& base) {
  std::size_t done = 0;
  for (std::size_t i = 0; i < base.ran.size(); ++i)
    if (base.ran[i] == "commit" || base.changedRows[i]) done = i + 1;
  return done;
}

std::string codeName(int code) { return code == SQLITE_ABORT ? "aborted" : "interrupted"; }

class SaveFaults : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SaveFaults, EveryFailingStatementLeavesTheBooksAsBeforeOrWholeAndIsSaid) {
  const SaveCase& c = GetParam();
  const std::string name = SaveName(c) + " (" + c.window + ")";
  Attempt base = attempt(c, 0, 0, false);
  ASSERT_TRUE(base.marked) << name << ": no step marked \">>\" begins the save";
  ASSERT_TRUE(base.escaped.empty()) << name << ": " << base.escaped;
  for (auto& f : base.failures) ADD_FAILURE() << name << ": " << f;
  ASSERT_NE(base.before, base.after) << name << " saved nothing; messages:\n" << BoxesText(base.boxes);
  // What the window says once the save is done: its success.
  const std::size_t done = donePoint(base);
  std::set<std::string> success;
  for (std::size_t i = 0; i < base.boxes.size(); ++i)
    if (base.shownAfter[i] >= done) success.insert(base.boxes[i].text);
  int failed = 0;
  for (int code : kCodes) {
    for (std::size_t n = 1; n <= base.ran.size(); ++n) {
      const bool before = n <= done;
      Attempt r = attempt(c, static_cast<int>(n), code, before);
      ++failed;
      const std::string where = name + ", statement " + std::to_string(n) + " of " + std::to_string(base.ran.size()) +
                                " " + codeName(code) + ": " + base.ran[n - 1];
      if (!r.fired) {
        ADD_FAILURE() << where << ": the statement never ran";
        continue;
      }
      // Another run's salted hashes differ from this one's.
      const std::string expected = before ? r.before : masked(r.capturedAtEnd ? base.atEnd : base.after);
      EXPECT_TRUE((before ? r.after : masked(r.after)) == expected)
          << where << ": the books are not " << (before ? "as before" : "as saved") << "\n"
          << diff(expected, r.after) << "messages:\n" << BoxesText(r.boxes);
      EXPECT_FALSE(r.openTransaction) << where << ": a transaction is left open";
      if (before) EXPECT_EQ(r.valuesChanged, "") << where << ": the run-time values changed";
      EXPECT_TRUE(r.escaped.empty()) << where << ": the error left the window: " << r.escaped;
      // The failure is said in a box with the stop icon and the title "提示":
      // in the error's own description where the window shows it (the
      // stock documents), elsewhere in the window's words, not the
      // database's, until the save is done; success is never reported after
      // a failure before that.
      const std::string description = sqlite3_errstr(code);
      bool said = false;
      for (auto& b : r.boxes) {
        if (!b.afterFault) continue;
        const bool databaseText = b.text.find(description) != std::string::npos;
        if (!c.showsDatabaseText && databaseText && before)
          ADD_FAILURE() << where << ": the database's text shown: " << b.text;
        if (before && success.count(b.text))
          ADD_FAILURE() << where << ": success reported after the failure\n" << BoxesText(r.boxes);
        if (b.title == "提示" && (b.flags & 0x70) == ui::vbCritical && (!c.showsDatabaseText || b.text == description))
          said = true;
      }
      EXPECT_TRUE(said) << where << ": the failure is not said\n" << BoxesText(r.boxes);
      if (before && r.capturedAtEnd) {
        EXPECT_TRUE(r.escapedAgain.empty()) << where << ": saving again: " << r.escapedAgain;
        EXPECT_TRUE(masked(r.again) == masked(base.atEnd))
            << where << ": saving again after the failure does not save the same\n" << diff(base.atEnd, r.again);
      }
      for (auto& f : r.failures) ADD_FAILURE() << where << ": " << f;
    }
  }
  std::cout << name << ": " << base.ran.size() << " statements, " << failed << " failures injected\n";
}

std::string testName(const ::testing::TestParamInfo<SaveCase>& info) { return SaveTestName(info.param); }

INSTANTIATE_TEST_SUITE_P(, SaveFaults, ::testing::ValuesIn(AllSaves()), testName);

// Every registered window either has its saves in the table or is known to
// save nothing, so a new window cannot be left out.
TEST(SaveTable, EveryRegisteredWindowIsListedAsSavingOrNot) {
  Program p;
  std::set<std::string> listed(WindowsWithoutSave().begin(), WindowsWithoutSave().end());
  listed.insert(EditorsOfListedSaves().begin(), EditorsOfListedSaves().end());
  for (const SaveCase& c : AllSaves()) listed.insert(WindowName(c.window));
  for (const std::string& w : p.ctx.forms().names())
    EXPECT_TRUE(listed.count(w)) << w << " is neither in the table of saves nor among the windows without a save";
}

}  // namespace
}  // namespace robust
