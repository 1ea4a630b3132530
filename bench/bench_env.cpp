/*
 * Sets up and measures the benchmarks' shared world. Env::get builds one Env on first use: it
 * opens the books named by QZR_BENCH_DB, registers the windows, reads the last period, its last
 * day and a sample batch, and sets a logged-in context and the desktop clock. Capture installs
 * collect as a statement trace for the length of one action, so each statement's text and bound
 * values are recorded. Replay prepares each distinct text once and steps it with those values,
 * adding up time per text when a Profile exists. The memory functions read getrusage and
 * /proc/self/statm.
 */
#include "bench/bench_env.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/mainmenu.h"
#include "product/windows.h"

namespace bench {

// A function-local static, so the constructor runs on the first call only and every later call
// returns the same Env.
Env& Env::get() {
  static Env env;
  return env;
}

Env::Env() {
  const char* file = std::getenv("QZR_BENCH_DB");
  if (!file || !*file) {
    std::fprintf(stderr, "QZR_BENCH_DB must name a generated database (see bench/run.sh)\n");
    std::exit(2);
  }
  // What a window shows unasked is no failure here.
  desk_.onFailure = [](const std::string&) {};
  ctx_.DbConn = data::DbConn::open(file);
  product::RegisterWindows(ctx_.forms());
  data::DbConn& db = ctx_.db();
  // The period code gives its first four characters as the year and the next two as the month:
  // "202312" becomes "2023年12月".
  const std::string code = db.scalar("select treasurerperiod from TreasurerPeriod");
  lastPeriod = code.substr(0, 4) + "年" + code.substr(4, 2) + "月";
  lastDay = db.scalar("select max(OperDate) from instore where TreasurerPeriod=?", {lastPeriod});
  // This takes the first eight characters of lastDay and adds "01": "2023-12-28" gives
  // "2023-12-01".
  monthStart = lastDay.substr(0, 8) + "01";
  // A batch in stock in the middle of the goods list.
  const std::string goodsCount = db.scalar("select count(*) from Frug");
  auto row = db.first(
      "select FrugNumber, BatchNumber, BarCode, PyJm from instore where TreasurerPeriod=? and FrugNumber>=? "
      "and ListNumber like 'QC%' order by FrugNumber limit 1",
      {lastPeriod, std::string(5 - std::min<std::size_t>(5, std::to_string(std::stoi(goodsCount) / 2).size()), '0') +
                       std::to_string(std::stoi(goodsCount) / 2)});
  // When no row matches, the four sample fields stay empty.
  if (row) {
    sampleGoods = row->at(0);
    sampleBatch = row->at(1);
    sampleBarcode = row->at(2);
    samplePyJm = row->at(3);
  }
  // Year, month and day are read from positions 0, 5 and 8 of lastDay, so the desktop clock reads
  // 9:00 on the books' last day.
  const int y = std::stoi(lastDay.substr(0, 4)), m = std::stoi(lastDay.substr(5, 2)),
            d = std::stoi(lastDay.substr(8, 2));
  desk_.setNow(ui::DateTime{y, m, d, 9, 0, 0, 0});
  ctx_.TodayText = lastDay;
  ctx_.CurPeriod = lastPeriod;
  ctx_.VatFactor = 1.17;
  ctx_.SystemMode = 1;
  ctx_.OperNumber = "1111";
  ctx_.OperName = "管理员";
  ctx_.OperRight = std::string(85, '1');
  ctx_.OperId = 1;
  ctx_.RightBelowCost = "1";
  ctx_.FrugScanHelp = "未检索到商品信息，请重新检索！";
}

ui::Form& Env::openMenu(const char* item) {
  const app::MenuDef* def = app::FindMenuDef(item);
  if (!def || !def->cmd.window) {
    std::fprintf(stderr, "no menu entry %s\n", item);
    std::exit(2);
  }
  // Unloading first means each call gets a fresh instance; prepare runs before the instance is
  // made, so what it sets in the context is already there.
  ctx_.forms().unload(def->cmd.window);
  if (def->cmd.prepare) def->cmd.prepare(ctx_);
  ui::Form& f = ctx_.forms().instance(def->cmd.window);
  f.show(ui::Modeless);
  return f;
}

namespace {

// The trace callback for SQLITE_TRACE_STMT: p is the statement, x its text and out the vector from
// Capture. It always returns 0.
int collect(unsigned, void* out, void* p, void* x) {
  const char* text = static_cast<const char*>(x);
  if (text && text[0] == '-' && text[1] == '-') return 0;  // a trigger's own lines
  auto* stmt = static_cast<sqlite3_stmt*>(p);
  char* expanded = sqlite3_expanded_sql(stmt);
  const std::string sql = sqlite3_sql(stmt);
  // When no expanded text is available, the raw text is used in its place.
  const std::string full = expanded ? expanded : sql;
  sqlite3_free(expanded);
  // The values are read back from the expanded text, "?" by "?".
  Statement s{sql, {}};
  // j walks the expanded text in step with i over the raw text. Outside parameters the two match
  // character for character; at a "?" j moves over the value's literal instead.
  std::size_t j = 0;
  for (std::size_t i = 0; i < sql.size();) {
    const char c = sql[i];
    if (c == '\'' || c == '"') {
      // A literal of the text itself: the same on both sides.
      std::size_t k = i + 1;
      while (k < sql.size() && !(sql[k] == c && (k + 1 >= sql.size() || sql[k + 1] != c))) k += sql[k] == c ? 2 : 1;
      j += k + 1 - i;
      i = k + 1;
    } else if (c == '?') {
      Statement::Value v;
      // A NULL leaves the value's type at SQLITE_NULL with empty text.
      if (full.compare(j, 4, "NULL") == 0) {
        j += 4;
      } else if (full[j] == '\'') {
        v.type = SQLITE_TEXT;
        ++j;
        while (j < full.size()) {
          if (full[j] == '\'') {
            if (j + 1 < full.size() && full[j + 1] == '\'') {
              v.text += '\'';
              j += 2;
              continue;
            }
            ++j;
            break;
          }
          v.text += full[j++];
        }
      } else {
        // Any dot or exponent turns the value to FLOAT: 42 stays INTEGER, while 1.5e3 becomes
        // FLOAT.
        v.type = SQLITE_INTEGER;
        while (j < full.size() && (std::isdigit(static_cast<unsigned char>(full[j])) || full[j] == '-' ||
                                   full[j] == '+' || full[j] == '.' || full[j] == 'e' || full[j] == 'E')) {
          if (full[j] == '.' || full[j] == 'e' || full[j] == 'E') v.type = SQLITE_FLOAT;
          v.text += full[j++];
        }
      }
      s.values.push_back(std::move(v));
      ++i;
    } else {
      ++i;
      ++j;
    }
  }
  static_cast<std::vector<Statement>*>(out)->push_back(std::move(s));
  return 0;
}

}  // namespace

std::vector<Statement> Capture(data::DbConn& db, const std::function<void()>& action) {
  std::vector<Statement> out;
  // Tracing is on only while action runs, then it is cleared.
  sqlite3_trace_v2(db.handle(), SQLITE_TRACE_STMT, collect, &out);
  action();
  sqlite3_trace_v2(db.handle(), 0, nullptr, nullptr);
  return out;
}

Replay::~Replay() {
  for (auto& [sql, st] : prepared_) sqlite3_finalize(st);
}

void Replay::run(const std::vector<Statement>& statements) {
  for (const Statement& s : statements) {
    // operator[] inserts a null entry the first time a text appears, so each text is prepared only
    // once. A failed prepare exits with status 3.
    sqlite3_stmt*& st = prepared_[s.sql];
    if (!st && sqlite3_prepare_v3(db_, s.sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK) {
      std::fprintf(stderr, "replay: %s\n  %s\n", sqlite3_errmsg(db_), s.sql.c_str());
      std::exit(3);
    }
    for (std::size_t i = 0; i < s.values.size(); ++i) {
      const auto& v = s.values[i];
      const int n = static_cast<int>(i) + 1;
      // Values are bound by position, 1 to n, in the order of their "?". Bindings are not cleared,
      // so each run binds every value it carries.
      switch (v.type) {
        case SQLITE_NULL: sqlite3_bind_null(st, n); break;
        case SQLITE_INTEGER: sqlite3_bind_int64(st, n, std::strtoll(v.text.c_str(), nullptr, 10)); break;
        case SQLITE_FLOAT: sqlite3_bind_double(st, n, std::strtod(v.text.c_str(), nullptr)); break;
        default: sqlite3_bind_text(st, n, v.text.data(), static_cast<int>(v.text.size()), SQLITE_STATIC);
      }
    }
    // Only the stepping is timed, not the preparing or the binding.
    const auto start = std::chrono::steady_clock::now();
    while (sqlite3_step(st) == SQLITE_ROW) {
    }
    // The reset lets the kept statement run again when its text comes back.
    sqlite3_reset(st);
    if (profile_) profile_->seconds[s.sql] += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
}

Replay::Profile::~Profile() {
  std::vector<std::pair<double, std::string>> worst;
  for (const auto& [sql, t] : seconds) worst.emplace_back(t, sql);
  // Reverse iterators sort from slowest to fastest; the loop prints the top eight, each cut to 300
  // characters.
  std::sort(worst.rbegin(), worst.rend());
  for (std::size_t i = 0; i < worst.size() && i < 8; ++i)
    std::fprintf(stderr, "%9.1f ms  %.300s\n", worst[i].first * 1000, worst[i].second.c_str());
}

double PeakMemoryMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  // On Linux ru_maxrss is in kilobytes, so dividing by 1024 gives MB.
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

double ResidentMemoryMb() {
  // The second number of /proc/self/statm: resident pages.
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    // If the read fails, the result is 0.
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

long MinorFaults() {
  rusage self{}, children{};
  getrusage(RUSAGE_SELF, &self);
  getrusage(RUSAGE_CHILDREN, &children);
  // RUSAGE_CHILDREN covers only children that have ended and been waited for.
  return self.ru_minflt + children.ru_minflt;
}

double ChildrenPeakMemoryMb() {
  rusage u{};
  getrusage(RUSAGE_CHILDREN, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

}  // namespace bench
