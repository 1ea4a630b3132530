// The fault helper itself: which statement it fails, and that the failure
// behaves as a real one inside transactions.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "data/db.h"
#include "support/fault.h"

namespace {

using testsupport::StatementFault;

// Each test gets its own in-memory database with tables a and b, so counts start from nothing.
class FaultHelperTest : public ::testing::Test {
 protected:
  FaultHelperTest() : db(data::DbConn::memory()) {
    db->execSchema("create table a(x); create table b(y);");
  }
  // Three write statements, the middle one on b; one that changes nothing.
  void save() {
    data::Transaction tx(*db);
    db->exec("insert into a(x) values(?)", {1});
    // 12345 matches no row, so this statement changes nothing and the helper leaves it out of the
    // write count.
    db->exec("update a set x=? where x=?", {9, 12345});  // no row: not counted
    db->exec("insert into b(y) values(?)", {2});
    db->exec("update a set x=x+?", {1});
    tx.commit();
  }
  std::unique_ptr<data::DbConn> db;
};

TEST_F(FaultHelperTest, CountsStatementsThatChangeRowsIncludingReusedOnes) {
  StatementFault fault(*db);
  save();
  // Three writes change rows: the insert into a, the insert into b and the last update.
  EXPECT_EQ(fault.count(), 3);
  fault.failAt(0);
  save();  // the cached statements run again
  EXPECT_EQ(fault.count(), 3);
  // With a table named, only writes on b are counted, so one.
  fault.failAt(0, "b");
  save();
  EXPECT_EQ(fault.count(), 1);
  EXPECT_FALSE(fault.fired());
}

TEST_F(FaultHelperTest, FailsTheNthWriteAndTheTransactionLeavesNothing) {
  save();
  const std::string before = testsupport::DumpDatabase(*db);
  StatementFault fault(*db);
  // {1, "b"} fails the first write on b, which is the second write of the save.
  for (auto [nth, table] : {std::pair{1, ""}, {2, ""}, {3, ""}, {1, "b"}}) {
    SCOPED_TRACE(std::to_string(nth) + table);
    fault.failAt(nth, table);
    try {
      save();
      ADD_FAILURE() << "no failure";
    } catch (const data::DbError& e) {
      EXPECT_NE(std::string(e.what()).find(StatementFault::kMessage), std::string::npos) << e.what();
    }
    EXPECT_TRUE(fault.fired());
    EXPECT_EQ(testsupport::DumpDatabase(*db), before);
    EXPECT_FALSE(db->inTransaction());
  }
  // A save has only three writes, so a fourth never comes: the save commits and the dump changes.
  fault.failAt(4);
  save();
  EXPECT_FALSE(fault.fired());
  EXPECT_NE(testsupport::DumpDatabase(*db), before);
}

// Every statement of a save in turn, the read, the write that changes
// nothing, BEGIN and COMMIT among them, refused and interrupted.
TEST_F(FaultHelperTest, FailsAnyStatementWithEitherCodeAndTheTransactionLeavesNothing) {
  StatementFault fault(*db);
  auto readAndSave = [this] {
    db->scalar("select count(*) from b");
    save();
  };
  fault.failStatement(0, SQLITE_ABORT);
  readAndSave();
  const std::vector<std::string> ran = fault.statements();
  // Seven statements: the select, BEGIN, the four statements of the save, COMMIT.
  ASSERT_EQ(ran.size(), 7u);
  EXPECT_EQ(ran.front(), "select count(*) from b");
  EXPECT_EQ(ran.back(), "commit");
  for (int code : {SQLITE_ABORT, SQLITE_INTERRUPT}) {
    for (int n = 1; n <= 7; ++n) {
      SCOPED_TRACE(std::to_string(code) + ": " + ran[n - 1]);
      const std::string before = testsupport::DumpDatabase(*db);
      fault.failStatement(n, code);
      try {
        readAndSave();
        ADD_FAILURE() << "no failure";
      } catch (const data::DbError& e) {
        EXPECT_EQ(e.code(), code) << e.what();
      }
      EXPECT_TRUE(fault.fired());
      // The failed statement has index n-1; everything after it must be a rollback and nothing
      // more of the save.
      for (std::size_t i = n; i < fault.statements().size(); ++i)
        EXPECT_EQ(fault.statements()[i], "rollback") << "went on after the failure";
      EXPECT_EQ(testsupport::DumpDatabase(*db), before);
      EXPECT_FALSE(db->inTransaction());
      // The library itself reports no open transaction, beside the wrapper's own flag.
      EXPECT_TRUE(sqlite3_get_autocommit(db->handle()));
    }
  }
  // Statement 8 never runs in a seven-statement round, so nothing fires.
  fault.failStatement(8, SQLITE_INTERRUPT);
  readAndSave();
  EXPECT_FALSE(fault.fired());
}

TEST_F(FaultHelperTest, LeavesNoTriggerBehind) {
  { StatementFault fault(*db); }
  // The helper's triggers live in the temp schema; once it is destroyed none are left and the save
  // runs normally.
  EXPECT_EQ(db->scalar("select count(*) from temp.sqlite_master"), "0");
  save();
  EXPECT_EQ(db->scalar("select count(*) from a"), "1");
}

}  // namespace
