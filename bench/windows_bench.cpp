// The waits of a shop's day, timed through the program's own windows on the
// test desktop (Program) beside the same statements replayed bare on SQLite
// (Bare). Run on a generated database: QZR_BENCH_DB=... qzr_bench_windows.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/memory.h"
#include "app/quickreport.h"
#include "bench/bench_env.h"
#include "bench/ops.h"
#include "data/backup.h"
#include "data/distinct.h"
#include "data/functions.h"
#include "data/value.h"
#include "ledger/numbering.h"
#include "periods/carryover.h"
#include "stock/frmFrugStoreList.h"
#include "admin/frmLog.h"
#include "documents/frmStoreUpList.h"
#include "documents/frmStoreUpListModify.h"
#include "ledger/posting.h"
#include "stats/frmSellStats.h"

namespace bench {

bool ScratchBooks() { return std::getenv("QZR_BENCH_SCRATCH") != nullptr; }

namespace {
constexpr const char* kSavedTables[] = {"instore", "Log", "pay"};
}  // namespace

void RowsSince::mark(Env& e) {
  for (std::size_t i = 0; i < std::size(kSavedTables); ++i)
    newest_[i] = e.db().scalar(std::string("select ifnull(max(id),0) from ") + kSavedTables[i]);
}

void RowsSince::takeBack(Env& e) {
  data::Transaction tx(e.db());
  for (std::size_t i = 0; i < std::size(kSavedTables); ++i)
    e.db().exec(std::string("delete from ") + kSavedTables[i] + " where id>?", {newest_[i]});
  tx.commit();
}

void Rolled(Env& e, const std::function<void()>& work) {
  data::Transaction tx(e.db());
  work();
}

// Runs a write as the program runs it, in a transaction of its own, whose
// commit is turned into a rollback so every run finds the same books. (A
// transaction around it would make its own a savepoint, which copies every
// page it touches into a journal the program never writes.)
void RefuseCommits(sqlite3* h, bool on) {
  int (*refuse)(void*) = [](void*) { return 1; };
  sqlite3_commit_hook(h, on ? refuse : nullptr, nullptr);
}

// QZR_BENCH_COMMIT lets the commit through, to time what the person waits
// for with the WAL write and checkpoint; the books change, so run it once on
// a copy (--benchmark_min_time=1x).
void Discarded(Env& e, const std::function<void()>& work) {
  if (std::getenv("QZR_BENCH_COMMIT")) return work();
  RefuseCommits(e.db().handle(), true);
  try {
    work();
  } catch (const data::DbError& err) {
    if (err.code() != SQLITE_CONSTRAINT_COMMITHOOK) throw;  // only the refused commit
  }
  RefuseCommits(e.db().handle(), false);
}

void LoadForModify(Env& e, int mode, const std::string& number) {
  auto& forms = e.ctx().forms();
  forms.unload("frmStoreUpListAdd");
  forms.instance<documents::frmStoreUpListModify>("frmStoreUpListModify").pListNumber = number;
  e.ctx().ListMode = mode;
  auto& f = forms.instance<documents::frmStoreUpList>("frmStoreUpListAdd");
  f.show(ui::Modeless);
  benchmark::DoNotOptimize(f.mshResult.rows());
  f.ModifyFlag = 0;
}

}  // namespace bench

namespace {

using bench::Env;
using bench::Op;
using bench::Sql;
using bench::Rolled;
using bench::Discarded;
using bench::RefuseCommits;
using bench::LoadForModify;

// Every batch of the period with its stock and purchase sums: one grouped
// read by the period index, the least any stock listing must do.
std::vector<bench::Statement> PeriodBatchesRead(Env& e) {
  return {Sql("select frugnumber,frugname,batchnumber,max(specification),max(factory),max(frugunit),max(indate),"
              "sum(val(quantity)),total(case when substr(listnumber,1,1) in ('R','Q') then val(quantity) end),"
              "total(case when substr(listnumber,1,1) in ('R','Q') then val(totalprice) end) from instore "
              "where TreasurerPeriod=? group by frugnumber,frugname,batchnumber "
              "order by frugnumber,frugname,batchnumber",
              {e.lastPeriod})};
}

// The stock query's own columns (its class, and the pinyin and barcode its
// key search reads) from the same one grouped read.
std::vector<bench::Statement> StockQueryRead(Env& e) {
  return {Sql("select frugnumber,frugname,batchnumber,max(frugtype),max(specification),max(factory),max(frugunit),"
              "sum(val(quantity)),max(pyjm),max(barcode),"
              "total(case when substr(listnumber,1,1) in ('R','Q') then val(quantity) end),"
              "total(case when substr(listnumber,1,1) in ('R','Q') then val(totalprice) end) from instore "
              "where TreasurerPeriod=? group by frugnumber,frugname,batchnumber "
              "order by frugnumber,frugname,batchnumber",
              {e.lastPeriod})};
}

// The period's batches whose column matches the pattern, by the index that
// seeks the pattern (a prefix) within the period, or the period index.
std::function<std::vector<bench::Statement>(Env&)> KeyRead(const char* column, bool prefix) {
  return [column, prefix](Env& e) {
    const std::string& key = std::string(column) == "barcode" ? e.sampleBarcode
                             : std::string(column) == "frugnumber" ? e.sampleGoods
                                                                   : e.samplePyJm;
    return std::vector<bench::Statement>{
        Sql(std::string("select frugnumber,frugname,batchnumber,sum(val(quantity)) from instore "
                        "where TreasurerPeriod=? and ") +
                column + " like ? group by frugnumber,frugname,batchnumber",
            {e.lastPeriod, prefix ? key + "%" : "%" + key + "%"})};
  };
}

// The sales documents with their period, one row per document from the
// documents' totals, read from their number index alone in the order of
// their groups (what is summed per period).
std::vector<bench::Statement> SalesPerPeriodRead(Env&) {
  return {Sql("select TreasurerPeriod,0-val(PayMoney),sum(Costing),0-val(BalanceMoney) from DocumentTotals "
              "where ListNumber like 'X%' group by TreasurerPeriod,ListNumber,PayMoney,BalanceMoney",
              {})};
}

// The same with the salesman for the last year, by the documents' year index.
std::vector<bench::Statement> SalesmanYearRead(Env& e) {
  return {Sql("select StoreUpMan,0-val(PayMoney),sum(Costing),0-val(BalanceMoney) from DocumentTotals "
              "where ListNumber like 'X%' and substr(TreasurerPeriod,1,4)=? group by StoreUpMan,ListNumber,"
              "PayMoney,BalanceMoney",
              {e.lastPeriod.substr(0, 4)})};
}

void QuickInOut(Env& e) {
  const app::QuickQuery q = app::QuickReportQuery("医保商品", "进销存报表", e.lastPeriod);
  const app::BoundSql b = app::PlainQuickQuery(q);
  const data::Rows rows = e.db().query(b.sql, b.params);
  const app::PeriodMovements movements(e.db(), e.lastPeriod);
  for (const auto& row : rows)
    benchmark::DoNotOptimize(movements.of(value::Trim(row.at(0)), value::Trim(row.at(2))));
}

void SearchStoreList(Env& e, const std::string& key) {
  auto& f = e.ctx().forms().instance<stock::frmFrugStoreList>("frmFrugStoreList");
  e.drv().retype(f.txtFrugScan, key);
  e.drv().press(f.txtFrugScan, ui::Key::Enter);
}

// Picks the last month in a window's date range.
template <class Window>
void PickMonth(Env& e, Window& f) {
  e.drv().pickDate(f.dtpStart, e.monthStart);
  e.drv().pickDate(f.dtpEnd, e.lastDay);
}

// Picks the last month in a window's date range and presses its query button.
template <class Window>
void QueryMonth(Env& e, Window& f) {
  PickMonth(e, f);
  e.drv().click(f.Command1);
}

void OpenStoreList(Env& e) { e.openMenu("mnuFrugStoreListQuery"); }

// A 20-line document of the prefix's kind on goods in stock, as the window
// hands it to the posting: a new number, settled on account.
struct DocKind {
  int kind;
  const char* prefix;
  bool salesSide, receipt, customers, returns;
};
constexpr DocKind kDocKinds[] = {
    {0, "RK", false, true, false, false},
    {1, "RT", false, false, false, true},
    {4, "XS", true, false, true, false},
    {5, "XT", true, false, true, true},
};

ledger::DocumentPosting DocumentOf(Env& e, const DocKind& k, int count) {
  ledger::DocumentPosting doc;
  doc.kind = k.kind;
  doc.prefix = k.prefix;
  doc.salesSide = k.salesSide;
  doc.purchaseReceipt = k.receipt;
  doc.customers = k.customers;
  doc.today = e.lastDay;
  doc.period = e.lastPeriod;
  doc.operdate = e.lastDay;
  doc.balancetype = "全部欠款挂帐";
  doc.balancemoney = "0";
  doc.operman = "管理员";
  doc.storeupman = "管理员";
  doc.makebill = "不开票";
  doc.priceselect = "预售价一";
  doc.logTitle = "基准单据";
  doc.logAction = "增加";
  const auto partner = e.db().first(k.customers ? "select providernumber, providername from customer limit 1"
                                                : "select providernumber, providername from provider limit 1");
  if (partner) {
    doc.providernumber = partner->at(0);
    doc.providername = partner->at(1);
  }
  const std::string quantity = k.returns ? "-2" : "2";
  double total = 0;
  // The period's opening batches from the sample goods on, again from the
  // first when the document has more lines than they are.
  const data::Rows batches = e.db().query(
      "select FrugNumber, FrugName, Specification, Factory, FrugUnit, BatchNumber, InDate, ConfirmNumber, "
      "StockName, StockCard, Price from instore where TreasurerPeriod=? and ListNumber like 'QC%' "
      "and FrugNumber>=? order by FrugNumber limit ?",
      {e.lastPeriod, e.sampleGoods, count});
  for (int line = 0; line < count && !batches.empty(); ++line) {
    const data::Row& r = batches[line % batches.size()];
    const double price = std::atof(r.at(10).c_str());
    const double amount = price * (k.returns ? -2 : 2);
    total += amount;
    doc.lines.push_back({r.at(0), r.at(1), r.at(2), r.at(3), r.at(4), r.at(5), r.at(6), quantity, r.at(10),
                         std::to_string(amount), r.at(7), r.at(8), r.at(9)});
  }
  doc.paymoney = std::to_string(total);
  return doc;
}

// The saved document of the kind with the most lines.
std::string LargestDocument(Env& e, const char* prefix) {
  return e.db().scalar(
      "select listnumber from instore where listnumber like ? group by listnumber order by count(*) desc, "
      "listnumber desc limit 1",
      {std::string(prefix) + "%"});
}

}  // namespace

namespace bench {

ledger::DocumentPosting SaleOf(Env& e, int lines) { return DocumentOf(e, kDocKinds[2], lines); }

}  // namespace bench

namespace {

std::vector<Op> DocumentOps() {
  std::vector<Op> ops;
  static std::vector<std::string> names;
  names.reserve(8);
  for (const DocKind& k : kDocKinds) {
    names.push_back(std::string("document_save_20_lines_") + k.prefix);
    auto doc = std::make_shared<ledger::DocumentPosting>();
    ops.push_back({names.back().c_str(), [k, doc](Env& e) { *doc = DocumentOf(e, k, 20); },
                   [doc](Env& e) {
                     Rolled(e, [&] { benchmark::DoNotOptimize(ledger::PostDocument(e.db(), e.ctx().shared(), *doc)); });
                   },
                   true});
  }
  for (const DocKind& k : kDocKinds) {
    names.push_back(std::string("document_load_for_modify_") + k.prefix);
    const int mode = k.kind + 2;
    auto number = std::make_shared<std::string>();
    ops.push_back({names.back().c_str(), [k, number](Env& e) { *number = LargestDocument(e, k.prefix); },
                   [mode, number](Env& e) { LoadForModify(e, mode, *number); }});
  }
  return ops;
}

std::vector<Op> Ops() {
  auto menu = [](const char* item) { return [item](Env& e) { e.openMenu(item); }; };
  return {
      {"stock_query", nullptr, menu("mnuFrugStoreQuery"), false, nullptr, StockQueryRead},
      {"stock_detail_by_batch", nullptr, menu("mnuFrugStoreListQuery"), false, nullptr, PeriodBatchesRead},
      {"purchase_sales_stock_report", nullptr, menu("mnuFrugInOutStoreReport"), false, nullptr, PeriodBatchesRead},
      {"month_end_carry_over", nullptr,
       [](Env& e) { Discarded(e, [&] { periods::CarryOver(e.db(), e.lastPeriod, e.lastDay.substr(0, 4) + e.lastDay.substr(5, 2) + e.lastDay.substr(8, 2)); }); },
       true, nullptr, nullptr, true},
      {"quick_report_purchase_sales_stock", nullptr, QuickInOut, false, nullptr, PeriodBatchesRead},
      {"sales_stats_month", nullptr, menu("mnuOperManSellMonthReport")},
      {"sales_stats_month_by_dates", nullptr,
       [](Env& e) { QueryMonth(e, static_cast<stats::frmSellStats&>(e.openMenu("mnuSellManSellAcount"))); }},
      {"sales_stats_year", nullptr, menu("mnuOperManSellYearReport"), false, nullptr, SalesmanYearRead},
      {"period_list", nullptr,
       [](Env& e) {
         benchmark::DoNotOptimize(
             data::DistinctValues(e.db(), data::DistinctList::Periods));
       }},
      {"period_state_window", nullptr, menu("mnuState")},
      {"receivables_balance_query", nullptr, menu("mnuResumeMoneyQuery")},
      {"log_viewer_open", nullptr, menu("mnuOperLog")},
      // The month's query as the person runs it: the window is open (its
      // opening is log_viewer_open) and the dates are picked beforehand.
      {"log_viewer_month",
       [](Env& e) { PickMonth(e, static_cast<admin::frmLog&>(e.openMenu("mnuOperLog"))); },
       [](Env& e) { e.drv().click(e.ctx().forms().instance<admin::frmLog>("frmLog").Command1); }},
      {"stock_lookup_by_barcode", OpenStoreList, [](Env& e) { SearchStoreList(e, e.sampleBarcode); }, false, nullptr,
       KeyRead("barcode", true)},
      {"stock_lookup_by_number", OpenStoreList, [](Env& e) { SearchStoreList(e, e.sampleGoods); }, false, nullptr,
       KeyRead("frugnumber", true)},
      {"stock_lookup_by_pinyin", OpenStoreList, [](Env& e) { SearchStoreList(e, e.samplePyJm); }, false, nullptr,
       KeyRead("pyjm", false)},
      {"next_list_number_sale", nullptr,
       [](Env& e) { benchmark::DoNotOptimize(ledger::NextListNumber(e.db(), ledger::InstoreRule("XS"), e.lastDay)); }},
      {"next_list_number_gift", nullptr,
       [](Env& e) { benchmark::DoNotOptimize(ledger::NextListNumber(e.db(), ledger::InstoreRule("ZP"), e.lastDay)); }},
      {"price_list", nullptr, menu("mnuFrugPriceQuery")},
      {"low_stock_alarm", nullptr, menu("mnuFrugStoreLowAlarm")},
      {"expiry_list", nullptr, menu("mnuExpiratoinList")},
      {"batch_expiry_query", nullptr, menu("mnuFrugBatchQuery")},
      {"goods_sales_summary", nullptr, menu("mnuFrugSellStats"), false, nullptr, SalesPerPeriodRead},
      {"purchase_summary", nullptr, menu("mnuFrugProcureStats")},
      {"backup", nullptr,
       [](Env& e) {
         const auto target = std::filesystem::temp_directory_path() / "qzr_bench_backup.db";
         data::BackupTo(e.db(), target);
         std::filesystem::remove(target);
       },
       false,
       [](Env& e) {
         // SQLite's backup API straight into the file.
         const auto target = std::filesystem::temp_directory_path() / "qzr_bench_backup_bare.db";
         sqlite3* copy = nullptr;
         sqlite3_open(target.c_str(), &copy);
         sqlite3_backup* b = sqlite3_backup_init(copy, "main", e.db().handle(), "main");
         sqlite3_backup_step(b, -1);
         sqlite3_backup_finish(b);
         sqlite3_close(copy);
         std::filesystem::remove(target);
       }},
  };
}

// Runs the op's untimed preparation or clean-up between timed runs.
void Untimed(benchmark::State& state, const std::function<void(Env&)>& step, Env& e) {
  if (!step) return;
  state.PauseTiming();
  step(e);
  state.ResumeTiming();
}

bool NeedsScratch(benchmark::State& state, const Op& op) {
  if (!op.commits || bench::ScratchBooks()) return false;
  state.SkipWithError("commits: run with QZR_BENCH_SCRATCH=1 on a scratch copy of the books (bench/run.sh does)");
  return true;
}

// The peak of the program: the process's own, or that of the program it
// started and waited for (the start-up).
double ProgramPeakMb() {
  const double child = bench::ChildrenPeakMemoryMb();
  return child > 0 ? child : bench::PeakMemoryMb();
}

void Program(benchmark::State& state, const Op& op) {
  if (NeedsScratch(state, op)) return;
  Env& e = Env::get();
  if (op.setup) op.setup(e);
  const long faults = bench::MinorFaults();
  for (auto _ : state) {
    Untimed(state, op.before, e);
    op.act(e);
    Untimed(state, op.after, e);
  }
  state.counters["faults"] =
      benchmark::Counter(static_cast<double>(bench::MinorFaults() - faults), benchmark::Counter::kAvgIterations);
  state.counters["peak_MB"] = ProgramPeakMb();
  // What the process holds once the last run is over (its windows closed).
  state.counters["resident_MB"] = bench::ResidentMemoryMb();
}

// The statements of a run that changes the books for good, captured with
// its commit refused, so the replay is the one run that commits.
std::vector<bench::Statement> CaptureRefused(Env& e, const Op& op) {
  RefuseCommits(e.db().handle(), true);
  auto statements = bench::Capture(e.db(), [&] {
    try {
      op.act(e);
    } catch (const data::DbError& err) {
      if (err.code() != SQLITE_CONSTRAINT_COMMITHOOK) throw;
    }
  });
  RefuseCommits(e.db().handle(), false);
  return statements;
}

void Bare(benchmark::State& state, const Op& op) {
  if (NeedsScratch(state, op)) return;
  Env& e = Env::get();
  if (op.setup) op.setup(e);
  if (op.bare) {
    for (auto _ : state) {
      Untimed(state, op.before, e);
      op.bare(e);
      Untimed(state, op.after, e);
    }
    state.counters["peak_MB"] = bench::PeakMemoryMb();
    return;
  }
  std::vector<bench::Statement> statements;
  if (op.before) op.before(e);
  if (op.once)
    statements = CaptureRefused(e, op);
  else if (op.writes && !op.ownTransaction)
    Rolled(e, [&] { statements = bench::Capture(e.db(), [&] { op.act(e); }); });
  else
    statements = bench::Capture(e.db(), [&] { op.act(e); });
  if (op.after) op.after(e);
  // QZR_BENCH_BARE_DB replays on another copy of the books (e.g. one
  // without some index) to time the same statements there.
  sqlite3* h = e.db().handle();
  sqlite3* other = nullptr;
  if (const char* file = std::getenv("QZR_BENCH_BARE_DB")) {
    sqlite3_open_v2(file, &other, SQLITE_OPEN_READWRITE, nullptr);
    data::registerFunctions(other);
    h = other;
  }
  bench::Replay replay(h);
  const bool savepoint = op.writes && !op.ownTransaction && !op.commits;
  const bool refused = op.ownTransaction && !op.commits;
  if (refused) RefuseCommits(h, true);
  for (auto _ : state) {
    Untimed(state, op.before, e);
    if (savepoint) sqlite3_exec(h, "savepoint bare", nullptr, nullptr, nullptr);
    replay.run(statements);
    if (savepoint) sqlite3_exec(h, "rollback to bare; release bare", nullptr, nullptr, nullptr);
    Untimed(state, op.after, e);
  }
  if (refused) RefuseCommits(h, false);
  state.counters["statements"] = static_cast<double>(statements.size());
  sqlite3_close_v2(other);
  state.counters["peak_MB"] = bench::PeakMemoryMb();
}

void Best(benchmark::State& state, const Op& op) {
  Env& e = Env::get();
  const std::vector<bench::Statement> statements = op.best(e);
  bench::Replay replay(e.db().handle());
  for (auto _ : state) replay.run(statements);
  state.counters["peak_MB"] = bench::PeakMemoryMb();
}

}  // namespace

int main(int argc, char** argv) {
  // As the program does, unless a wait is timed with the allocator's own
  // settings (bench/run.sh sets it for the waits named so).
  if (!std::getenv("QZR_BENCH_DEFAULT_ALLOCATOR")) app::KeepFreedMemory();
  static const std::vector<Op> ops = [] {
    std::vector<Op> all = Ops();
    for (auto more : {DocumentOps, bench::TallyOps, bench::ListOps, bench::SaveOps, bench::TotalsOps, bench::MemoryOps,
                      bench::BackupOps, bench::RepairOps})
      for (Op& op : more()) all.push_back(std::move(op));
    return all;
  }();
  // --scratch lists the waits that need a scratch copy of the books: "once"
  // for those that change it for good (a fresh copy each run).
  if (argc > 1 && std::string(argv[1]) == "--scratch") {
    for (const Op& op : ops)
      if (op.commits) std::printf("%s %s\n", op.name, op.once ? "once" : "scratch");
    return 0;
  }
  for (const Op& op : ops) {
    auto* program = benchmark::RegisterBenchmark((std::string(op.name) + "/program").c_str(), Program, op)
                        ->Unit(benchmark::kMillisecond)
                        ->MeasureProcessCPUTime()
                        ->UseRealTime();
    auto* bare = benchmark::RegisterBenchmark((std::string(op.name) + "/bare").c_str(), Bare, op)
                     ->Unit(benchmark::kMillisecond)
                     ->UseRealTime();
    if (op.once) {
      program->Iterations(1);
      bare->Iterations(1);
    }
    if (op.best)
      benchmark::RegisterBenchmark((std::string(op.name) + "/best").c_str(), Best, op)
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime();
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
