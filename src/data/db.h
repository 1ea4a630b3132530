// The one database connection: SQLite through its C API. Every value is bound
// as a parameter; a text with more than one statement is refused.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace data {

// A failed open or statement; what() is SQLite's own description.
class DbError : public std::runtime_error {
 public:
  DbError(const std::string& what, int code) : std::runtime_error(what), code_(code) {}
  int code() const { return code_; }

 private:
  int code_;
};

// One bound value: text, whole number, real number or NULL.
class Param {
 public:
  enum class Kind { Null, Int, Real, Text };
  Param(std::nullptr_t) : kind_(Kind::Null) {}
  Param(const char* text) : kind_(Kind::Text), text_(text ? text : "") {}
  Param(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
  Param(std::string_view text) : kind_(Kind::Text), text_(text) {}
  Param(int number) : kind_(Kind::Int), int_(number) {}
  Param(long number) : kind_(Kind::Int), int_(number) {}
  Param(long long number) : kind_(Kind::Int), int_(number) {}
  Param(double number) : kind_(Kind::Real), real_(number) {}

  Kind kind() const { return kind_; }
  const std::string& text() const { return text_; }
  std::int64_t integer() const { return int_; }
  double real() const { return real_; }

 private:
  Kind kind_;
  std::string text_;
  std::int64_t int_ = 0;
  double real_ = 0;
};

using Params = std::vector<Param>;

// The columns of a result: names as the statement gives them (aliases), found
// regardless of letter case.
class Columns {
 public:
  explicit Columns(std::vector<std::string> names);
  const std::vector<std::string>& names() const { return names_; }
  std::size_t size() const { return names_.size(); }
  // Index of a column by name, any letter case; -1 when absent.
  int find(std::string_view name) const;

 private:
  std::vector<std::string> names_;
  std::unordered_map<std::string, int> index_;  // upper-cased name -> index
};

// One row of a result, read as text the way the original read fields: NULL
// is the empty text, a real number is shown with 15 significant digits.
class Row {
 public:
  Row(std::shared_ptr<const Columns> columns, std::vector<std::string> values,
      std::vector<bool> nulls);
  // Text of a column by name (any letter case); throws DbError when absent.
  const std::string& operator[](std::string_view name) const;
  const std::string& at(std::size_t index) const { return values_.at(index); }
  bool isNull(std::string_view name) const;
  bool isNull(std::size_t index) const { return nulls_.at(index); }
  bool has(std::string_view name) const { return columns_->find(name) >= 0; }
  std::size_t size() const { return values_.size(); }
  const Columns& columns() const { return *columns_; }
  // Leading-number read of a column (value::Val).
  double num(std::string_view name) const;

 private:
  std::shared_ptr<const Columns> columns_;
  std::vector<std::string> values_;
  std::vector<bool> nulls_;
};

// A whole result read at once.
struct Rows {
  std::shared_ptr<const Columns> columns;
  std::vector<Row> rows;

  bool empty() const { return rows.empty(); }
  std::size_t size() const { return rows.size(); }
  const Row& operator[](std::size_t i) const { return rows[i]; }
  std::vector<Row>::const_iterator begin() const { return rows.begin(); }
  std::vector<Row>::const_iterator end() const { return rows.end(); }
};

class DbConn;

// One query read a row at a time, for a caller that copies each row's texts
// where they go and keeps nothing else. The texts are read as Row holds them.
// The statement is reset when the reader goes; no other statement with the
// same text may run while it is open.
class Reader {
 public:
  ~Reader();
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  // The column names, as Columns::names() gives them.
  const std::vector<std::string>& names() const { return names_; }
  // Steps to the next row: false after the last; DbError when it fails.
  bool next();
  // The current row's text of a column into `out` (empty for NULL).
  void text(int column, std::string& out) const;
  // The current row's value of a column as SQLite gives it as a real
  // number, unrounded (0 for NULL), and whether it is NULL.
  double number(int column) const;
  bool isNull(int column) const;

 private:
  friend class DbConn;
  Reader(DbConn& db, sqlite3_stmt* st);
  DbConn& db_;
  sqlite3_stmt* st_;
  std::vector<std::string> names_;
  bool done_ = false;
};

class DbConn {
 public:
  // Opens an existing database file. Never creates one: a missing file
  // throws DbError. Registers the SQL functions, WAL with full sync, and
  // creates missing tables and indexes of every subsystem.
  static std::unique_ptr<DbConn> open(const std::filesystem::path& file);
  // Creates a new database file (readable by its owner only) with every
  // table; throws DbError when the file exists or cannot be made.
  static std::unique_ptr<DbConn> create(const std::filesystem::path& file);
  // An in-memory database with the schema, for tools and tests.
  static std::unique_ptr<DbConn> memory();

  ~DbConn();
  DbConn(const DbConn&) = delete;
  DbConn& operator=(const DbConn&) = delete;

  // Runs one statement with bound values; returns the rows changed.
  int exec(std::string_view sql, const Params& params = {});
  // Runs one query and reads all its rows.
  Rows query(std::string_view sql, const Params& params = {});
  // Runs one query to be read row by row.
  Reader read(std::string_view sql, const Params& params = {});
  // The first row, or nothing.
  std::optional<Row> first(std::string_view sql, const Params& params = {});
  // The first column of the first row as text; "" when no row or NULL.
  std::string scalar(std::string_view sql, const Params& params = {});
  // Runs schema text made of several statements, with no values in it.
  // Only for the fixed DDL of the schema files.
  void execSchema(std::string_view ddl);

  std::int64_t lastInsertId() const;
  bool inTransaction() const { return txDepth_ > 0; }
  // For fault tests: called with the text of every statement run (exec,
  // query, read, scalar, the transactions' own statements, schema text)
  // before it starts; what it throws fails that run, which has then done
  // nothing. Empty (no call) unless a test sets it.
  void setBeforeRun(std::function<void(std::string_view sql)> hook) { beforeRun_ = std::move(hook); }
  const std::filesystem::path& file() const { return file_; }
  sqlite3* handle() const { return db_; }

 private:
  friend class Transaction;
  friend class Reader;
  DbConn(sqlite3* db, std::filesystem::path file);
  sqlite3_stmt* prepare(std::string_view sql);
  void bind(sqlite3_stmt* st, const Params& params);
  [[noreturn]] void fail(int rc) const;
  void setup();

  sqlite3* db_;
  std::filesystem::path file_;
  std::unordered_map<std::string, sqlite3_stmt*> cache_;
  int txDepth_ = 0;
  int savepointSeq_ = 0;
  std::function<void(std::string_view)> beforeRun_;
};

// All or nothing: begun on construction, rolled back on destruction unless
// commit() was called. Inside an open transaction it joins it as a savepoint,
// so a routine that writes its own rows stands or falls with its caller.
class Transaction {
 public:
  explicit Transaction(DbConn& db);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  void commit();

 private:
  DbConn& db_;
  std::string savepoint_;  // empty for the outermost transaction
  bool done_ = false;
};

}  // namespace data
