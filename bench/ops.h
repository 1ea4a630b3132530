// A wait a person has, as the benchmarks time it, and the pieces the
// benchmark files share. Each file adds its waits through a function below;
// windows_bench.cpp registers them all.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

#include "bench/bench_env.h"
#include "ledger/posting.h"

namespace bench {

// One wait: what a person does, and whether it writes (then it runs in a
// transaction rolled back afterwards, so every run finds the same books).
struct Op {
  const char* name;
  std::function<void(Env&)> setup;  // untimed, before the runs
  std::function<void(Env&)> act;
  bool writes = false;
  std::function<void(Env&)> bare = {};  // when the work is no SQL statement
  // Where one is known: the statements of the best plan for the same
  // result, run bare (e.g. one grouped read where the window reads per batch).
  std::function<std::vector<Statement>(Env&)> best = {};
  // The write opens its own transaction, as in the program, and is
  // discarded by refusing its commit (see Discarded).
  bool ownTransaction = false;
  // Untimed, around each timed run (of the program and of its bare twin):
  // puts the window where the wait starts (a document typed in) and takes
  // back what the run wrote.
  std::function<void(Env&)> before = {}, after = {};
  // The wait ends with its commit (the WAL write and its sync), so it runs
  // on a scratch copy of the books (run.sh gives one; see ScratchBooks).
  bool commits = false;
  // The books change for good: one run on a fresh copy.
  bool once = false;
};

inline Statement Sql(std::string sql, const std::vector<std::string>& texts) {
  Statement s{std::move(sql), {}};
  for (const auto& t : texts) s.values.push_back({SQLITE_TEXT, t});
  return s;
}

// Runs a write inside a transaction that is rolled back afterwards.
void Rolled(Env& e, const std::function<void()>& work);

// Turns every commit on the connection into a rollback while on.
void RefuseCommits(sqlite3* h, bool on);

// Runs a write that opens its own transaction as the program does, refusing
// its commit (unless QZR_BENCH_COMMIT is set).
void Discarded(Env& e, const std::function<void()>& work);

// The waits that commit need QZR_BENCH_SCRATCH=1: the books named by
// QZR_BENCH_DB are a scratch copy they may change.
bool ScratchBooks();

// Opens the document window on a saved document for modification, as the
// revision list's Modify does (ListMode 2, 3, 6 or 7).
void LoadForModify(Env& e, int mode, const std::string& number);

// The newest row of each table a document's save writes (instore, Log,
// pay), taken before a run; the rows past them are the run's, taken out
// again after it in one transaction.
class RowsSince {
 public:
  void mark(Env& e);
  void takeBack(Env& e);
  const std::string& newestLine() const { return newest_[0]; }

 private:
  std::string newest_[3];
};

// A sale of `lines` lines on the current period's opening batches (again
// from the first when there are fewer), on account, to the first customer,
// as the window hands it to the posting: a new number.
ledger::DocumentPosting SaleOf(Env& e, int lines);

// The waits of each benchmark file.
std::vector<Op> TallyOps();  // tally_bench.cpp
std::vector<Op> ListOps();   // lists_bench.cpp
std::vector<Op> SaveOps();   // saves_bench.cpp
std::vector<Op> TotalsOps();  // totals_bench.cpp
std::vector<Op> MemoryOps();  // memory_bench.cpp
std::vector<Op> BackupOps();  // backup_bench.cpp
std::vector<Op> RepairOps();  // repair_bench.cpp

}  // namespace bench
