// The allocator's settings at work (app::KeepFreedMemory): the revision list
// of a year of sales, the biggest list, opened, filled and closed again and
// again, timed with the settings the program makes and, in a process of its
// own (bench/run.sh sets QZR_BENCH_DEFAULT_ALLOCATOR for the waits named
// so), with the C library's own. Its counters give the page faults of each
// opening and the memory the process keeps once the list is closed.
#include "app/memory.h"
#include "bench/ops.h"
#include "documents/frmStoreUpListModify.h"

namespace bench {

namespace {

using documents::frmStoreUpListModify;

// Opens the list from its menu, picks the year up to the last day, queries
// it, and closes it.
void ReopenYear(Env& e) {
  auto& f = static_cast<frmStoreUpListModify&>(e.openMenu("mnuFrugSellListModi"));
  e.drv().pickDate(f.dtpStart, e.lastDay.substr(0, 4) + "-01-01");
  e.drv().pickDate(f.dtpEnd, e.lastDay);
  e.drv().click(f.Command1);
  benchmark::DoNotOptimize(f.mshResult.rows());
  e.ctx().forms().unload("frmStoreUpListModify");
}

Op Reopened(const char* name) {
  // Opened once beforehand: the runs reopen it.
  return {name, ReopenYear, ReopenYear};
}

}  // namespace

std::vector<Op> MemoryOps() {
  std::vector<Op> ops = {Reopened("revision_list_year_reopened_default_allocator")};
  // Where the C library has no such settings both would time the same.
  if (app::KeepsFreedMemory()) ops.push_back(Reopened("revision_list_year_reopened"));
  return ops;
}

}  // namespace bench
