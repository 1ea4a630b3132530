// Fault injection for tests: makes one statement of a connection fail the way
// a constraint, a full disk, a refused statement or an interrupt would, so a
// test can prove that a save leaves nothing behind; and a dump of the whole
// database to compare.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
struct sqlite3_context;
struct sqlite3_value;

namespace data {
class DbConn;
}

namespace testsupport {

// While it lives, counts the write statements run on the connection and makes
// the Nth one fail with a DbError ("injected fault"). A write statement is one
// run of a statement that changes at least one row (its triggers' writes
// included); when a table is given, only statements changing rows of that
// table count. Temporary triggers do the failing, so cached statements,
// savepoints and transactions behave as with a real failure.
class StatementFault {
 public:
  static constexpr const char* kMessage = "injected fault";

  // Counts only (fails nothing) until failAt is called.
  explicit StatementFault(data::DbConn& db);
  ~StatementFault();
  StatementFault(const StatementFault&) = delete;
  StatementFault& operator=(const StatementFault&) = delete;

  // Fails the nth write statement from now (1 = the next); 0 fails none.
  // Resets the count.
  void failAt(int nth, std::string table = "");
  // Fails the nth statement run from now (1 = the next), whatever it is: a
  // read, a write that changes nothing, BEGIN, COMMIT, a savepoint. With
  // SQLITE_ABORT the run fails before it starts, as a statement the database
  // refuses (an open transaction stays open); with SQLITE_INTERRUPT the
  // database interrupts it, and an interrupted write rolls back the whole
  // transaction, as a real interrupt does. 0 fails none. Resets the list of
  // statements run.
  void failStatement(int nth, int code);
  // Whether it still sits on that connection; false once the program closed
  // the connection it was made on and opened another (a backup does).
  bool onConnection(data::DbConn& db) const;
  // The connection it was made on has gone: the destructor leaves it alone.
  void forget() { conn_ = nullptr, db_ = nullptr; }
  // Writes to these tables (scratch tables of queries) neither count nor fail.
  void ignore(std::vector<std::string> tables);
  // Write statements counted since the last failAt (or construction).
  int count() const { return count_; }
  // While paused, statements run (a test's own reads) neither count nor fail.
  void pause(bool paused) { paused_ = paused; }
  // The texts of the statements run since the last failAt or failStatement
  // (or construction), in order.
  const std::vector<std::string>& statements() const { return statements_; }
  // Whether the ith of them (1 = the first) changed rows, its triggers' included.
  bool changedRows(std::size_t i) const;
  // True once the chosen statement has failed.
  bool fired() const { return fired_; }

 private:
  static int onTrace(unsigned type, void* self, void* p, void* x);
  static int onProgress(void* self);
  void stopBackstop();
  static void hit(sqlite3_context* c, int argc, sqlite3_value** argv);
  void onRun(std::string_view sql);

  data::DbConn* conn_;
  sqlite3* db_;
  std::string table_;
  std::vector<std::string> ignored_;
  int failAt_ = 0;
  int count_ = 0;
  bool fired_ = false;
  long long run_ = 0;          // top-level statement runs started
  long long countedRun_ = -1;  // the run last counted
  std::vector<std::string> statements_;
  std::vector<long long> changesBefore_;  // the connection's total changes as each began
  int failStatement_ = 0;  // 0: writes are counted and failed, not statements
  int code_ = 0;
  bool interruptNext_ = false;
  sqlite3_stmt* interrupted_ = nullptr;  // the statement the backstop interrupts
  bool paused_ = false;
};

// Makes every `op` ("insert", "update" or "delete") on `table` fail with
// `message`; with `when` (a condition on new. or old.) only the rows it holds
// for. A trigger of the database: it stays until the test drops it by the
// name returned or the test's database goes.
std::string RefuseWrites(data::DbConn& db, const std::string& op, const std::string& table,
                  const std::string& message = "disk full", const std::string& when = "");

// Every table of the main database (sqlite_sequence included, those named in
// `skip` left out) with its rows in rowid order, as text: equal dumps mean
// equal databases.
std::string DumpDatabase(data::DbConn& db, const std::vector<std::string>& skip = {});

}  // namespace testsupport
