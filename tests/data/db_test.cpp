/*
 * Checks data::DbConn against fresh databases and temporary directories: bound values are stored
 * as text exactly, text compares without case, rows are read by column name, and failures arrive
 * as DbError carrying SQLite's message. Transactions roll back unless committed and an inner one
 * joins the outer, and the Access-style functions val, vbformat, mid, ucase, lcase and first are
 * checked case by case. Opening never creates a file, while create makes an owner-only WAL
 * database and refuses an existing one.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "data/db.h"
#include "support/temp_db.h"

namespace {

using data::DbConn;
using data::DbError;
using data::Transaction;
using testsupport::DbTest;

class DbConnTest : public DbTest {};

TEST_F(DbConnTest, NumbersStoredAsTextReadBackAsWritten) {
  db_->exec("insert into provider(providernumber, providername) values(?, ?)", {"0012", "甲"});
  // Leading zeros survive, so numbers bound as text are not turned into integers.
  EXPECT_EQ(db_->scalar("select providernumber from provider where providername=?", {"甲"}), "0012");

  db_->exec("create table t(x text collate nocase)");
  db_->exec("insert into t values(?)", {"12.50"});
  EXPECT_EQ(db_->scalar("select x from t"), "12.50");
}

TEST_F(DbConnTest, AverageOfSumsIsRealDivision) {
  db_->exec("create table t(q text collate nocase)");
  db_->exec("insert into t values(?)", {"25"});
  db_->exec("insert into t values(?)", {""});
  // val of an empty text counts as 0, so the sum is 25 and the average 12.5.
  EXPECT_EQ(db_->scalar("select 1.0 * sum(val(q)) / 2 from t"), "12.5");
  // Without the 1.0 factor the division still keeps the half, shown as 12.50 by the format.
  EXPECT_EQ(db_->scalar("select vbformat(sum(val(q)) / 2, '0.00') from t"), "12.50");
}

TEST_F(DbConnTest, TextComparesWithoutLetterCase) {
  db_->exec("create table t(x text collate nocase)");
  db_->exec("insert into t values(?)", {"abc"});
  EXPECT_EQ(db_->scalar("select count(*) from t where x=?", {"ABC"}), "1");
}

TEST_F(DbConnTest, HostileTextIsStoredIntactAndChangesNoStatement) {
  const std::string nasty = "O'Brien \"x\"; drop table provider; --";
  // The text is bound rather than spliced in, so the quote, semicolon and comment marker stay
  // plain characters.
  db_->exec("insert into provider(providernumber, providername) values(?, ?)", {"001", nasty});
  EXPECT_EQ(db_->scalar("select providername from provider where providernumber=?", {"001"}), nasty);
  // Still one provider and the table still there: no second statement ran.
  EXPECT_EQ(db_->scalar("select count(*) from provider"), "1");
}

TEST_F(DbConnTest, SeveralStatementsInOneTextAreRefused) {
  EXPECT_THROW(db_->exec("delete from provider; delete from customer"), DbError);
}

TEST_F(DbConnTest, WrongNumberOfValuesIsRefused) {
  // A placeholder left without a value throws DbError.
  EXPECT_THROW(db_->exec("insert into provider(providernumber) values(?)", {}), DbError);
}

TEST_F(DbConnTest, RowsAreReadByNameInAnyCaseAndNullIsEmpty) {
  db_->exec("insert into provider(providernumber, providername) values(?, ?)", {"001", nullptr});
  // Columns are found by their alias, even a Chinese one, and in any letter case.
  auto row = db_->first("select providernumber as 编号, providername from provider");
  ASSERT_TRUE(row);
  EXPECT_EQ((*row)["编号"], "001");
  // NULL reads as an empty string, while isNull still reports it.
  EXPECT_EQ((*row)["PROVIDERNAME"], "");
  EXPECT_TRUE(row->isNull("providername"));
  EXPECT_THROW((*row)["nosuch"], DbError);
  // With no matching row, first gives an empty result and scalar an empty string, with no throw.
  EXPECT_FALSE(db_->first("select * from provider where providernumber=?", {"999"}));
  EXPECT_EQ(db_->scalar("select providername from provider where providernumber=?", {"999"}), "");
}

TEST_F(DbConnTest, ErrorCarriesSqliteDescription) {
  try {
    db_->query("select nosuchcolumn from provider");
    FAIL() << "no error";
  } catch (const DbError& e) {
    EXPECT_NE(std::string(e.what()).find("no such column"), std::string::npos) << e.what();
  }
}

TEST_F(DbConnTest, TransactionFailingHalfWayLeavesNoRow) {
  try {
    // The failing insert throws past commit, and leaving scope uncommitted undoes the first
    // insert.
    Transaction tx(*db_);
    db_->exec("insert into provider(providernumber) values(?)", {"001"});
    db_->exec("insert into nosuchtable values(?)", {"x"});
    tx.commit();
  } catch (const DbError&) {
  }
  EXPECT_EQ(db_->scalar("select count(*) from provider"), "0");
  EXPECT_FALSE(db_->inTransaction());
}

TEST_F(DbConnTest, InnerTransactionJoinsTheOuterOne) {
  {
    Transaction outer(*db_);
    {
      Transaction inner(*db_);
      db_->exec("insert into provider(providernumber) values(?)", {"001"});
      inner.commit();
    }
    // The outer one is never committed: the inner row goes with it.
  }
  EXPECT_EQ(db_->scalar("select count(*) from provider"), "0");

  {
    Transaction outer(*db_);
    db_->exec("insert into provider(providernumber) values(?)", {"001"});
    {
      Transaction inner(*db_);
      db_->exec("insert into provider(providernumber) values(?)", {"002"});
    }  // inner rolled back alone
    outer.commit();
  }
  EXPECT_EQ(db_->scalar("select group_concat(providernumber) from provider"), "001");
}

TEST_F(DbConnTest, AccessFunctions) {
  // val reads the leading number and treats NULL as 0; vbformat rounds 2.675 to 2.68, drops the
  // zero before the point under '#', passes non-numbers through and turns NULL into empty; mid
  // counts characters from 1, so a Chinese character counts as one; ucase leaves Chinese alone;
  // products print in short form.
  struct Case {
    const char* sql;
    const char* want;
  } cases[] = {
      {"select val('12abc')", "12"},
      {"select val('.50')", "0.5"},
      {"select val(null)", "0"},
      {"select vbformat(2.675, '0.00')", "2.68"},
      {"select vbformat(0, '#.00')", ".00"},
      {"select vbformat('abc', '0.00')", "abc"},
      {"select vbformat(null, '0.00')", ""},
      {"select mid('片剂ab', 2, 2)", "剂a"},
      {"select mid('abcdef', 3)", "cdef"},
      {"select ucase('abC片')", "ABC片"},
      {"select lcase('ABc')", "abc"},
      {"select 3 * 12.1", "36.3"},
  };
  for (const auto& c : cases) EXPECT_EQ(db_->scalar(c.sql), c.want) << c.sql;

  db_->exec("create table t(g text, x text)");
  for (auto* v : {"b", "a", "c"}) db_->exec("insert into t values('k', ?)", {v});
  // first returns the value of the row inserted first in the group, b, not the smallest.
  EXPECT_EQ(db_->scalar("select first(x) from t group by g"), "b");
}

TEST(DbFileTest, OpeningNeverCreatesAFile) {
  testsupport::TempDir dir;
  // Neither the file nor its database directory exists beforehand.
  auto file = dir.path() / "database" / "qzrdata.db";
  EXPECT_THROW(DbConn::open(file), DbError);
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(DbFileTest, CreatedFileIsOwnersOnlyAndReopens) {
  testsupport::TempDir dir;
  auto file = dir.path() / "database" / "qzrdata.db";
  {
    // create makes the missing directory as well as the file.
    auto db = DbConn::create(file);
    db->exec("insert into provider(providernumber) values(?)", {"0012"});
  }
  struct stat st {};
  ASSERT_EQ(::stat(file.c_str(), &st), 0);
  // Masking with 0777 keeps the permission bits: read and write for the owner only.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_THROW(DbConn::create(file), DbError);
  auto db = DbConn::open(file);
  EXPECT_EQ(db->scalar("select providernumber from provider"), "0012");
  // The reopened file reports write-ahead logging as its journal mode.
  EXPECT_EQ(db->scalar("pragma journal_mode"), "wal");
}

TEST(DbFileTest, OpeningSomethingThatIsNoDatabaseFails) {
  testsupport::TempDir dir;
  auto file = dir.path() / "qzrdata.db";
  // A plain text file fails at open itself, not at a later query.
  std::ofstream(file) << "this is not a database file, only text that goes on long enough";
  EXPECT_THROW(DbConn::open(file), DbError);
}

}  // namespace
