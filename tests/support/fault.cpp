/*
 * Sets temporary before-insert, update and delete triggers on each ordinary table, and each of
 * them asks the qz_fault_hit SQL function whether to raise abort with kMessage. The trace callback
 * counts top-level statement runs. That lets hit count one write statement once, however many rows
 * or trigger steps it touches, and fail the chosen one. The connection's before-run hook records
 * each statement's text and the change count as it began, and for failStatement it throws or
 * arranges an interrupt. DumpDatabase and RefuseWrites are separate helpers on the same
 * connection.
 */
#include "support/fault.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "data/db.h"

namespace testsupport {
namespace {

// Runs fixed DDL on the raw handle (names come from sqlite_master, quoted).
void run(sqlite3* db, const std::string& sql) {
  char* err = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
    // The error text is copied before sqlite3_free releases it.
    std::string what = err ? err : "?";
    sqlite3_free(err);
    throw std::runtime_error("fault helper: " + what + " in " + sql);
  }
}

// Doubles each quote character inside the name; for example, a"b quoted with '"' becomes "a""b".
std::string quote(const std::string& name, char q) {
  std::string out(1, q);
  for (char c : name) {
    out += c;
    if (c == q) out += c;
  }
  return out + q;
}

std::vector<std::string> tables(data::DbConn& db, bool withSequence) {
  std::vector<std::string> out;
  for (auto& r : db.query(
           "select name from sqlite_master where type='table' and sql not like 'CREATE VIRTUAL%' order by name")) {
    const std::string& name = r.at(0);
    // A prefix test: internal sqlite_ tables are skipped, and sqlite_sequence is kept only when
    // asked for.
    if (name.rfind("sqlite_", 0) == 0 && !(withSequence && name == "sqlite_sequence")) continue;
    out.push_back(name);
  }
  return out;
}

// Names are built from the table's index rather than its name, so they stay unique and need no
// quoting.
std::string triggerName(std::size_t i, const char* op) { return "qz_fault_" + std::to_string(i) + "_" + op; }

}  // namespace

StatementFault::StatementFault(data::DbConn& db) : conn_(&db), db_(db.handle()) {
  std::vector<std::string> names = tables(db, false);
  // The hook must be set before any trigger runs, so that statements_ and changesBefore_ line up
  // with the runs.
  db.setBeforeRun([this](std::string_view sql) { onRun(sql); });
  sqlite3_create_function_v2(db_, "qz_fault_hit", 1, SQLITE_UTF8, this, &StatementFault::hit, nullptr, nullptr,
                             nullptr);
  sqlite3_trace_v2(db_, SQLITE_TRACE_STMT, &StatementFault::onTrace, this);
  std::string ddl;
  for (std::size_t i = 0; i < names.size(); ++i) {
    for (const char* op : {"insert", "update", "delete"}) {
      ddl += "create temp trigger " + triggerName(i, op) + " before " + op + " on " + quote(names[i], '"') +
             " begin select raise(abort, '" + kMessage + "') where qz_fault_hit(" + quote(names[i], '\'') +
             "); end;";
    }
  }
  run(db_, ddl);
}

// A forgotten fault touches nothing. Otherwise it drops every qz_fault_ trigger it finds, and
// swallows errors because it runs in a destructor. It then removes the trace and registers the
// function again with no code, which removes it.
StatementFault::~StatementFault() {
  if (!db_) return;
  stopBackstop();
  conn_->setBeforeRun(nullptr);
  try {
    std::string ddl;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db_, "select name from temp.sqlite_master where type='trigger' and name like 'qz_fault_%'", -1,
                       &st, nullptr);
    while (st && sqlite3_step(st) == SQLITE_ROW)
      ddl += "drop trigger temp." + quote(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), '"') + ";";
    sqlite3_finalize(st);
    run(db_, ddl);
  } catch (...) {
  }
  sqlite3_trace_v2(db_, 0, nullptr, nullptr);
  sqlite3_create_function_v2(db_, "qz_fault_hit", 1, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr, nullptr);
}

bool StatementFault::onConnection(data::DbConn& db) const {
  // Temporary triggers live and die with their connection.
  return db_ && db.handle() == db_ &&
         db.scalar("select count(*) from temp.sqlite_master where name like 'qz_fault_%'") != "0";
}

void StatementFault::ignore(std::vector<std::string> tables) { ignored_ = std::move(tables); }

void StatementFault::failAt(int nth, std::string table) {
  failAt_ = nth;
  table_ = std::move(table);
  count_ = 0;
  fired_ = false;
  // Setting countedRun_ to the run under way keeps a write still in progress from being counted.
  countedRun_ = run_;
  failStatement_ = 0;
  statements_.clear();
  changesBefore_.clear();
}

void StatementFault::failStatement(int nth, int code) {
  // failAt(0) stops writes from failing, so only the nth statement does.
  failAt(0);
  failStatement_ = nth;
  code_ = code;
}

bool StatementFault::changedRows(std::size_t i) const {
  // Here i is 1-based, so changesBefore_[i] is the count as statement i+1 began; the last
  // statement is compared with the count now. For example, with {5, 5, 8}, statement 1 gives 5 >
  // 5, which is false, and statement 2 gives 8 > 5, which is true.
  const long long next = i < changesBefore_.size() ? changesBefore_[i] : sqlite3_total_changes64(db_);
  return next > changesBefore_.at(i - 1);
}

void StatementFault::onRun(std::string_view sql) {
  // Clears any leftover progress handler before the next statement starts, so it cannot interrupt
  // that statement.
  stopBackstop();
  if (paused_) return;
  statements_.emplace_back(sql);
  changesBefore_.push_back(sqlite3_total_changes64(db_));
  // It fires once, and with failStatement_ at 0 never, because size() is at least 1 here.
  if (fired_ || failStatement_ != static_cast<int>(statements_.size())) return;
  fired_ = true;
  // An interrupt cannot be thrown from here. The trace of the next top-level run starts it inside
  // the database instead.
  if (code_ == SQLITE_INTERRUPT)
    interruptNext_ = true;  // as it starts, in the database
  else
    throw data::DbError(sqlite3_errstr(code_), code_);
}

int StatementFault::onTrace(unsigned type, void* self, void* stmt, void* x) {
  // Trigger programs report themselves as "-- TRIGGER name": part of the run.
  const char* sql = static_cast<const char*>(x);
  // Lines that start with "--" come from trigger programs and are not new top-level runs.
  if (type != SQLITE_TRACE_STMT || (sql && sql[0] == '-' && sql[1] == '-')) return 0;
  auto* fault = static_cast<StatementFault*>(self);
  ++fault->run_;
  if (fault->interruptNext_) {
    fault->interruptNext_ = false;
    sqlite3_interrupt(fault->db_);
    // A statement prepared before a schema change is prepared again as it
    // starts, which clears the interrupt and does not trace it again: the
    // progress handler interrupts that run.
    fault->interrupted_ = static_cast<sqlite3_stmt*>(stmt);
    // The progress handler is called after every virtual machine instruction.
    sqlite3_progress_handler(fault->db_, 1, &StatementFault::onProgress, fault);
  }
  return 0;
}

int StatementFault::onProgress(void* self) {
  auto* fault = static_cast<StatementFault*>(self);
  // Returning 1 interrupts the statement only while that statement is running; otherwise the
  // handler lets everything through.
  if (!fault->interrupted_ || !sqlite3_stmt_busy(fault->interrupted_)) return 0;
  fault->stopBackstop();
  return 1;
}

void StatementFault::stopBackstop() {
  if (!interrupted_) return;
  interrupted_ = nullptr;
  sqlite3_progress_handler(db_, 0, nullptr, nullptr);
}

void StatementFault::hit(sqlite3_context* c, int, sqlite3_value** argv) {
  auto* self = static_cast<StatementFault*>(sqlite3_user_data(c));
  const char* table = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
  bool fail = false;
  for (const std::string& t : self->ignored_)
    if (sqlite3_stricmp(t.c_str(), table) == 0) {
      sqlite3_result_int(c, 0);
      return;
    }
  // A write counts only once per top-level run. For example, an update that fires the trigger on
  // three rows during run 7 counts on the first row, which sets countedRun_ to 7, and the other
  // two skip. With no table set, every table counts; otherwise the table name is compared ignoring
  // case.
  if (self->countedRun_ != self->run_ && (self->table_.empty() || sqlite3_stricmp(self->table_.c_str(), table) == 0)) {
    self->countedRun_ = self->run_;
    ++self->count_;
    if (self->count_ == self->failAt_) fail = self->fired_ = true;
  }
  sqlite3_result_int(c, fail ? 1 : 0);
}

std::string DumpDatabase(data::DbConn& db, const std::vector<std::string>& skip) {
  std::string out;
  for (const std::string& t : tables(db, true)) {
    if (std::find(skip.begin(), skip.end(), t) != skip.end()) continue;
    // Tables without rowid are ordered by their first column, so two dumps of equal data compare
    // equal.
    bool rowid = db.scalar("select sql from sqlite_master where name=?", {t}).find("WITHOUT ROWID") == std::string::npos;
    data::Rows rows = db.query("select * from " + quote(t, '"') + (rowid ? " order by rowid" : " order by 1"));
    out += "== " + t + "\n";
    for (auto& r : rows) {
      // The counters of skipped tables go with them.
      if (t == "sqlite_sequence" && std::find(skip.begin(), skip.end(), r.at(0)) != skip.end()) continue;
      for (std::size_t i = 0; i < r.size(); ++i) {
        if (i) out += '|';
        // NULL is written as <null> so it differs from an empty text.
        out += r.isNull(i) ? std::string("<null>") : r.at(i);
      }
      out += '\n';
    }
  }
  return out;
}

std::string RefuseWrites(data::DbConn& db, const std::string& op, const std::string& table,
                         const std::string& message, const std::string& when) {
  // The counter lives for the whole test program, so each trigger name differs even across tests.
  static int made = 0;
  // Test code names the table and condition; the message is a literal of SQL.
  std::string quoted;
  for (char c : message) quoted += c == '\'' ? std::string("\'\'") : std::string(1, c);
  const std::string name = "refuse_writes_" + std::to_string(++made);
  // Only the message is escaped; the table and the condition go into the SQL as given.
  db.execSchema("create trigger " + name + " before " + op + " on " + table + (when.empty() ? "" : " when " + when) +
                " begin select raise(abort, '" + quoted + "'); end");
  return name;
}

}  // namespace testsupport
