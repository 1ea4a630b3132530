// What every benchmark runs in: a generated database (QZR_BENCH_DB), the
// test desktop, a logged-in run-time context with every window registered,
// and the bare twin of a window's work: the very statements it ran, replayed
// on SQLite with nothing of the program around them.
#pragma once

#include <sqlite3.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/context.h"
#include "reports/recording_output.h"
#include "ui/testing/driver.h"
#include "ui/testing/test_desktop.h"

namespace bench {

class Env {
 public:
  // Opens the database named by QZR_BENCH_DB; exits with a message without it.
  static Env& get();

  app::AppContext& ctx() { return ctx_; }
  data::DbConn& db() { return ctx_.db(); }
  ui::testing::Driver& drv() { return drv_; }
  ui::testing::TestDesktop& desk() { return desk_; }

  // Shows the window of a main-menu entry as its menu command does
  // (its preparation first), unloading an earlier copy.
  ui::Form& openMenu(const char* item);

  std::string lastPeriod, lastDay, monthStart;
  std::string sampleGoods, sampleBatch, sampleBarcode, samplePyJm;

 private:
  Env();
  ui::testing::TestDesktop desk_;
  reports::RecordingOutput out_;
  app::AppContext ctx_{desk_, out_};
  ui::testing::Driver drv_{desk_};
};

// One statement as a window ran it: its text with "?" and the values bound.
struct Statement {
  std::string sql;
  struct Value {
    int type = SQLITE_NULL;  // SQLITE_NULL, _INTEGER, _FLOAT, _TEXT
    std::string text;
  };
  std::vector<Value> values;
};

// The statements the action runs, in order, with their values.
std::vector<Statement> Capture(data::DbConn& db, const std::function<void()>& action);

// Runs captured statements straight on the connection, each prepared once
// and kept, stepping through every row without reading it into anything.
class Replay {
 public:
  explicit Replay(sqlite3* db) : db_(db) {
    if (std::getenv("QZR_BENCH_PROFILE")) profile_ = std::make_unique<Profile>();
  }
  ~Replay();
  void run(const std::vector<Statement>& statements);

 private:
  // With QZR_BENCH_PROFILE set, the time of each statement text, the
  // slowest printed to stderr at the end.
  struct Profile {
    std::map<std::string, double> seconds;
    ~Profile();
  };
  sqlite3* db_;
  std::unique_ptr<Profile> profile_;
  std::map<std::string, sqlite3_stmt*> prepared_;
};

// The process's peak resident memory in MB.
double PeakMemoryMb();
// The process's resident memory now, in MB.
double ResidentMemoryMb();
// Minor page faults so far (memory touched for the first time): the
// process's and those of the programs it started and waited for.
long MinorFaults();
// The largest peak of the programs it started and waited for, 0 for none.
double ChildrenPeakMemoryMb();

}  // namespace bench
