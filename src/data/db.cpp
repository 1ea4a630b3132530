/*
 * Wraps one SQLite connection. A factory opens or creates the file, then setup sets the journal
 * and sync mode, registers functions and creates the schema. exec, query, read, first and scalar
 * each prepare a statement from a cache keyed by its text, bind values, step it and reset it, so
 * the same text can run again. Query results share one Columns per result for name lookup in any
 * letter case. Transaction uses the connection's depth counter to begin at the outermost level and
 * to nest inner ones as numbered savepoints.
 */
#include "data/db.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cctype>
#include <fcntl.h>
#include <unistd.h>

#include "data/functions.h"
#include "data/schema.h"
#include "data/value.h"

namespace data {

namespace {

std::string upper(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char keeps bytes above 127 a valid argument to std::toupper.
  for (auto& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// A null tail counts as blank; "select 1; " passes, while "select 1; select 2" fails at the second
// statement.
bool onlyBlanks(const char* tail) {
  for (; tail && *tail; ++tail) {
    if (!std::isspace(static_cast<unsigned char>(*tail)) && *tail != ';') return false;
  }
  return true;
}

}  // namespace

Columns::Columns(std::vector<std::string> names) : names_(std::move(names)) {
  // Filled from the last column down, so when names collide in any case the lowest index wins: for
  // {"id","ID"}, find("id") gives 0.
  for (int i = static_cast<int>(names_.size()) - 1; i >= 0; --i) index_[upper(names_[i])] = i;
}

int Columns::find(std::string_view name) const {
  auto it = index_.find(upper(name));
  return it == index_.end() ? -1 : it->second;
}

Row::Row(std::shared_ptr<const Columns> columns, std::vector<std::string> values,
         std::vector<bool> nulls)
    : columns_(std::move(columns)), values_(std::move(values)), nulls_(std::move(nulls)) {}

const std::string& Row::operator[](std::string_view name) const {
  int i = columns_->find(name);
  if (i < 0) throw DbError("no column " + std::string(name) + " in the result", SQLITE_ERROR);
  return values_[i];
}

bool Row::isNull(std::string_view name) const {
  int i = columns_->find(name);
  if (i < 0) throw DbError("no column " + std::string(name) + " in the result", SQLITE_ERROR);
  return nulls_[i];
}

// Goes through operator[], so an absent column throws instead of reading as 0.
double Row::num(std::string_view name) const { return value::Val((*this)[name]); }

DbConn::DbConn(sqlite3* db, std::filesystem::path file) : db_(db), file_(std::move(file)) {}

DbConn::~DbConn() {
  // The cache owns every prepared statement, so each is finalized here before the handle closes.
  for (auto& [sql, st] : cache_) sqlite3_finalize(st);
  sqlite3_close_v2(db_);
}

namespace {

// A connection serves one thread at a time (another thread opens its own),
// so SQLite's own lock around every call is left out.
sqlite3* openHandle(const std::filesystem::path& file, int flags) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    // A failed open can still return a handle carrying the message; it is closed because the
    // caller never receives it.
    std::string msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close_v2(db);
    throw DbError(msg, rc);
  }
  // With extended codes on, DbError::code can carry a subcode such as SQLITE_BUSY_SNAPSHOT, not
  // only the primary code.
  sqlite3_extended_result_codes(db, 1);
  return db;
}

}  // namespace

std::unique_ptr<DbConn> DbConn::open(const std::filesystem::path& file) {
  std::error_code ec;
  // A missing path or a folder is turned into SQLITE_CANTOPEN before SQLite is asked.
  if (!std::filesystem::is_regular_file(file, ec))
    throw DbError("unable to open database file: " + file.string(), SQLITE_CANTOPEN);
  std::unique_ptr<DbConn> conn(new DbConn(openHandle(file, SQLITE_OPEN_READWRITE), file));
  conn->setup();
  return conn;
}

std::unique_ptr<DbConn> DbConn::create(const std::filesystem::path& file) {
  std::error_code ec;
  if (std::filesystem::exists(file, ec))
    throw DbError("database file already exists: " + file.string(), SQLITE_CANTOPEN);
  // A failure to make the folder is ignored here; the following open then fails and reports it.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  // Made here first so that it is the owner's alone from the start.
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  // O_EXCL also fails when a file appears between the exists check and this open.
  if (fd < 0) throw DbError("unable to create database file: " + file.string(), SQLITE_CANTOPEN);
  ::close(fd);
  std::unique_ptr<DbConn> conn(new DbConn(openHandle(file, SQLITE_OPEN_READWRITE), file));
  conn->setup();
  return conn;
}

std::unique_ptr<DbConn> DbConn::memory() {
  std::unique_ptr<DbConn> conn(
      new DbConn(openHandle(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE), ":memory:"));
  conn->setup();
  return conn;
}

void DbConn::setup() {
  // A 64 MB page cache keeps the inner pages of the ledger's indexes in
  // memory: with five years of books a save's index writes and a document's
  // load read them from here, not from the file, and a window that reads the
  // period twice finds it here the second time.
  execSchema("pragma journal_mode=wal; pragma synchronous=full; pragma foreign_keys=off; pragma cache_size=-65536;");
  sqlite3_busy_timeout(db_, 5000);
  registerFunctions(db_);
  schema::createAll(*this);
}

void DbConn::fail(int rc) const {
  throw DbError(sqlite3_errmsg(db_), rc);
}

sqlite3_stmt* DbConn::prepare(std::string_view sql) {
  // The hook runs before any preparing, so a throwing hook leaves the cache unchanged.
  if (beforeRun_) beforeRun_(sql);
  // The key is the exact text: "select 1" and "select 1 " are separate entries.
  std::string key(sql);
  auto it = cache_.find(key);
  if (it != cache_.end()) {
    sqlite3_reset(it->second);
    sqlite3_clear_bindings(it->second);
    return it->second;
  }
  sqlite3_stmt* st = nullptr;
  const char* tail = nullptr;
  int rc = sqlite3_prepare_v3(db_, key.c_str(), static_cast<int>(key.size()), SQLITE_PREPARE_PERSISTENT,
                              &st, &tail);
  if (rc != SQLITE_OK) fail(rc);
  // An empty or comment-only text prepares with SQLITE_OK but gives no statement.
  if (!st) throw DbError("empty statement", SQLITE_MISUSE);
  if (!onlyBlanks(tail)) {
    sqlite3_finalize(st);
    throw DbError("only one statement may be run at a time", SQLITE_MISUSE);
  }
  cache_.emplace(std::move(key), st);
  return st;
}

void DbConn::bind(sqlite3_stmt* st, const Params& params) {
  int expected = sqlite3_bind_parameter_count(st);
  // The count must match exactly: a statement with two placeholders given three values throws
  // SQLITE_RANGE before anything is bound.
  if (expected != static_cast<int>(params.size()))
    throw DbError("statement expects " + std::to_string(expected) + " values, got " +
                      std::to_string(params.size()),
                  SQLITE_RANGE);
  for (int i = 0; i < expected; ++i) {
    const Param& p = params[i];
    int rc = SQLITE_OK;
    switch (p.kind()) {
      case Param::Kind::Null: rc = sqlite3_bind_null(st, i + 1); break;
      case Param::Kind::Int: rc = sqlite3_bind_int64(st, i + 1, p.integer()); break;
      case Param::Kind::Real: rc = sqlite3_bind_double(st, i + 1, p.real()); break;
      case Param::Kind::Text:
        // SQLITE_TRANSIENT makes SQLite copy the text, so the Param may go once bind returns.
        // Parameter indexes are 1-based, hence i + 1.
        rc = sqlite3_bind_text(st, i + 1, p.text().data(), static_cast<int>(p.text().size()),
                               SQLITE_TRANSIENT);
        break;
    }
    if (rc != SQLITE_OK) fail(rc);
  }
}

int DbConn::exec(std::string_view sql, const Params& params) {
  sqlite3_stmt* st = prepare(sql);
  bind(st, params);
  int rc;
  // Any rows the statement returns are stepped past and dropped.
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
  }
  sqlite3_reset(st);
  if (rc != SQLITE_DONE) fail(rc);
  // sqlite3_changes counts the last completed insert, update or delete, so after a select it still
  // reports that earlier count.
  return sqlite3_changes(db_);
}

namespace {

// A column's text into `out`, as Row holds it; true (`out` untouched) for
// NULL. The column is looked up once, then read as a value.
bool readColumn(sqlite3_stmt* st, int i, std::string& out) {
  sqlite3_value* v = sqlite3_column_value(st, i);
  switch (sqlite3_value_type(v)) {
    case SQLITE_NULL: return true;
    // Real numbers go through value::NumText. Integers and text take SQLite's own text form, so 42
    // reads as "42".
    case SQLITE_FLOAT: out = value::NumText(sqlite3_value_double(v)); return false;
    default: {
      const unsigned char* t = sqlite3_value_text(v);
      if (t) out.assign(reinterpret_cast<const char*>(t), static_cast<std::size_t>(sqlite3_value_bytes(v)));
      return false;
    }
  }
}

std::string columnText(sqlite3_stmt* st, int i) {
  std::string out;
  // A NULL leaves the preset empty text.
  readColumn(st, i, out);
  return out;
}

}  // namespace

Rows DbConn::query(std::string_view sql, const Params& params) {
  sqlite3_stmt* st = prepare(sql);
  bind(st, params);
  int n = sqlite3_column_count(st);
  std::vector<std::string> names;
  names.reserve(n);
  for (int i = 0; i < n; ++i) {
    const char* name = sqlite3_column_name(st, i);
    names.emplace_back(name ? name : "");
  }
  Rows result;
  // Names are read before the first step; every Row holds the same Columns.
  result.columns = std::make_shared<const Columns>(std::move(names));
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    std::vector<std::string> values(n);
    std::vector<bool> nulls(n);
    for (int i = 0; i < n; ++i) nulls[i] = readColumn(st, i, values[i]);
    result.rows.emplace_back(result.columns, std::move(values), std::move(nulls));
  }
  sqlite3_reset(st);
  if (rc != SQLITE_DONE) fail(rc);
  return result;
}

Reader DbConn::read(std::string_view sql, const Params& params) {
  sqlite3_stmt* st = prepare(sql);
  bind(st, params);
  // Only binding happens here; stepping waits for Reader::next. The reader holds the cached
  // statement, so running the same text elsewhere would reset it under the reader.
  return Reader(*this, st);
}

Reader::Reader(DbConn& db, sqlite3_stmt* st) : db_(db), st_(st) {
  const int n = sqlite3_column_count(st);
  names_.reserve(n);
  for (int i = 0; i < n; ++i) {
    const char* name = sqlite3_column_name(st, i);
    names_.emplace_back(name ? name : "");
  }
}

// Reset, not finalized: the statement goes back to the cache ready for its next use.
Reader::~Reader() { sqlite3_reset(st_); }

bool Reader::next() {
  // Once done, no further step is made, because a reset statement would start again from the first
  // row.
  if (done_) return false;
  const int rc = sqlite3_step(st_);
  if (rc == SQLITE_ROW) return true;
  done_ = true;
  sqlite3_reset(st_);
  if (rc != SQLITE_DONE) db_.fail(rc);
  return false;
}

void Reader::text(int column, std::string& out) const {
  // Cleared first because readColumn leaves `out` untouched for NULL.
  out.clear();
  readColumn(st_, column, out);
}

// SQLite's own conversion applies here, not value::Val, so a text column converts by SQLite's
// rules.
double Reader::number(int column) const { return sqlite3_column_double(st_, column); }

bool Reader::isNull(int column) const { return sqlite3_column_type(st_, column) == SQLITE_NULL; }

std::optional<Row> DbConn::first(std::string_view sql, const Params& params) {
  // The whole result is read, then all rows but the first are dropped; a query without a limit
  // still steps through every row.
  Rows rows = query(sql, params);
  if (rows.empty()) return std::nullopt;
  return rows.rows.front();
}

std::string DbConn::scalar(std::string_view sql, const Params& params) {
  sqlite3_stmt* st = prepare(sql);
  bind(st, params);
  int rc = sqlite3_step(st);
  std::string out;
  if (rc == SQLITE_ROW && sqlite3_column_count(st) > 0) out = columnText(st, 0);
  sqlite3_reset(st);
  // SQLITE_ROW counts as success because only the first row is read.
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) fail(rc);
  return out;
}

void DbConn::execSchema(std::string_view ddl) {
  if (beforeRun_) beforeRun_(ddl);
  std::string text(ddl);
  char* err = nullptr;
  // sqlite3_exec runs each statement in turn; those before a failing one stay applied.
  int rc = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, &err);
  if (rc != SQLITE_OK) {
    std::string msg = err ? err : sqlite3_errstr(rc);
    sqlite3_free(err);
    throw DbError(msg, rc);
  }
}

std::int64_t DbConn::lastInsertId() const { return sqlite3_last_insert_rowid(db_); }

Transaction::Transaction(DbConn& db) : db_(db) {
  if (db_.txDepth_ == 0) {
    // "begin immediate" takes the write lock at once, so a later write cannot fail on a lock
    // upgrade; it waits up to the busy timeout.
    db_.exec("begin immediate");
  } else {
    // The counter never goes down, so savepoint names differ (sp1, sp2, ...) even after earlier
    // ones are gone.
    savepoint_ = "sp" + std::to_string(++db_.savepointSeq_);
    db_.execSchema("savepoint " + savepoint_);
  }
  // Raised only after the begin or savepoint succeeds, so a failed start leaves the depth as it
  // was.
  ++db_.txDepth_;
}

Transaction::~Transaction() {
  if (done_) return;
  // Lowered before the rollback, so the depth stays right even if the rollback throws.
  --db_.txDepth_;
  try {
    if (savepoint_.empty()) {
      db_.exec("rollback");
    } else {
      // "rollback to" alone leaves the savepoint open; the release removes it.
      db_.execSchema("rollback to " + savepoint_ + "; release " + savepoint_);
    }
  } catch (...) {
    // Nothing more can be done from a destructor; SQLite has rolled back on its own errors.
  }
}

void Transaction::commit() {
  if (done_) return;
  if (savepoint_.empty()) {
    // If the commit throws, done_ stays false and the depth is unchanged, so the destructor still
    // rolls back.
    db_.exec("commit");
  } else {
    db_.execSchema("release " + savepoint_);
  }
  done_ = true;
  --db_.txDepth_;
}

}  // namespace data
