// The documents' totals kept beside the ledger: after every kind of write to
// instore they hold exactly what grouping the lines gives, each deleted line
// costs its document one step, and the open makes them whole again after
// every damage it can see, whatever state the table and its triggers are in.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "data/db.h"
#include "data/documenttotals.h"
#include "support/temp_db.h"
#include "support/totals_check.h"

namespace {

// One document line; the columns a test leaves out stay NULL.
struct Line {
  const char* list;
  const char* man;
  const char* pay;
  const char* costing;
  const char* makebill = "开票";
  const char* mark = nullptr;  // reserve2: the gift document that tallied it
};

class DocumentTotalsTest : public testsupport::DbTest {
 protected:
  data::DbConn& db() { return *db_; }

  // The line alone, as a bulk load or an earlier version wrote it.
  std::int64_t insert(const Line& l) {
    auto nullable = [](const char* v) { return v ? data::Param(v) : data::Param(nullptr); };
    db().exec(
        "insert into instore (ListNumber, OperDate, StoreUpMan, ProviderName, ProviderNumber, ProviderPyJm, "
        "PayMoney, BalanceMoney, BalanceType, OperMan, TreasurerPeriod, MakeBill, Costing, Quantity, reserve2) "
        "values (?, '2009-12-01', ?, '华北医药', '2001', 'hbyy', ?, '0', '全部欠款挂帐', '管理员', '2009年12月', ?, ?, "
        "'1', ?)",
        {l.list, nullable(l.man), l.pay, l.makebill, nullable(l.costing), nullable(l.mark)});
    return db().lastInsertId();
  }
  // The line as the ledger's writers write it.
  std::int64_t add(const Line& l) {
    const std::int64_t id = insert(l);
    data::AddLineToDocumentTotals(db(), id, l.list);
    return id;
  }
  void reopen() {
    db_.reset();
    db_ = data::DbConn::open(dbFile());
  }
  std::string check() { return testsupport::TotalsAgainstLines(db()); }

  // Documents of every kept kind and two that are not, written by the writer.
  void sample() {
    add({"XS200912010001", "张三", "-30", "12.5"});
    add({"XS200912010001", "张三", "-30", "7.25"});
    add({"XS200912010001", "李四", "-30", "1"});       // a second salesman on the document
    add({"XS200912010001", "张三", "-30", "2", "不开票"});  // a line not invoiced
    add({"xs200912010002", nullptr, "-5", nullptr});  // lower case, no salesman, no cost
    add({"XS200911010001", "张三", "-9", "3", "开票", "ZP200911300001"});  // tallied by a gift
    add({"XS200911020001", "张三", "-7", "3", "开票", " "});  // a mark of blanks
    add({"XT200912010001", "张三", "4", "-1.5"});
    add({"RK200912010001", "张三", "100", nullptr});
    add({"DB200912010001", "张三", "-8", "3"});
    add({"ZP200912010001", "张三", "20", "0"});
    add({"QC20091201", nullptr, nullptr, nullptr});  // opening stock: not kept
    add({"YS200912010001", "张三", "-2", "1"});        // a loss: not kept
  }
};

TEST_F(DocumentTotalsTest, TheTotalsAreTheLedgerGroupedAfterEveryWrite) {
  sample();
  EXPECT_EQ(check(), "");
  EXPECT_EQ(db().scalar("select count(*) from DocumentTotals"), "10");
  // The first sale's invoiced lines of 张三: two lines, the highest id 2,
  // their cost, both untallied.
  EXPECT_EQ(db().scalar("select Lines || ' ' || MaxId || ' ' || Costing || ' ' || Untallied from DocumentTotals "
                        "where StoreUpMan = '张三' and MakeBill = '开票' and ListNumber = 'XS200912010001'"),
            "2 2 19.75 2");
  EXPECT_EQ(db().scalar("select sum(Untallied) from DocumentTotals"), "6");  // the return too

  struct Step {
    const char* what;
    const char* sql;
  };
  const Step steps[] = {
      {"delete a line", "delete from instore where id = 2"},
      {"delete the highest line", "delete from instore where id = 4"},
      {"change a salesman", "update instore set StoreUpMan = '王五' where id = 3"},
      {"change a cost", "update instore set Costing = '0.1' where id = 1"},
      {"move to another document", "update instore set ListNumber = 'XS200912010009' where id = 8"},
      {"change another column", "update instore set Quantity = '2', BarCode = '69' where id = 1"},
      {"a gift tallies a document", "update instore set reserve2 = 'ZP200912310001' where ListNumber = 'XS200912010001'"},
      {"a tally mark taken off one line", "update instore set reserve2 = null where id = 3"},
      {"a mark and a cost together", "update instore set reserve2 = '', Costing = '5' where id = 6"},
      {"a mark and a key together", "update instore set reserve2 = null, OperMan = '李四' where id = 7"},
      {"a key set to what it was", "update instore set ListNumber = ListNumber, reserve2 = 'ZP1' where id = 5"},
      {"a loss becomes a sale", "update instore set ListNumber = 'XS200912010003' where ListNumber like 'YS%'"},
      {"a sale becomes a loss", "update instore set ListNumber = 'YS200912010002' where id = 10"},
      {"void a document", "delete from instore where ListNumber = 'XS200912010001'"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    db().exec(s.sql);
    EXPECT_EQ(check(), "");
  }

  // A gift document marks the customer's untallied sales at once; one that
  // fails half way leaves the marks, the counts and the triggers as they were.
  add({"XS200912030001", "张三", "-6", "1"});
  db().setBeforeRun([](std::string_view sql) {
    if (sql.rfind("UPDATE DocumentTotals SET Untallied = 0", 0) == 0) throw data::DbError("refused", 1);
  });
  EXPECT_THROW(data::MarkUntalliedSales(db(), "2001", "ZP200912310002"), data::DbError);
  db().setBeforeRun(nullptr);
  EXPECT_EQ(db().scalar("select count(*) from instore where reserve2 = 'ZP200912310002'"), "0");
  EXPECT_EQ(check(), "");
  EXPECT_GT(data::MarkUntalliedSales(db(), "2001", "ZP200912310002"), 0);
  EXPECT_EQ(check(), "");
  EXPECT_EQ(db().scalar("select sum(Untallied) from DocumentTotals"), "0");
  EXPECT_FALSE(data::CheckDocumentTotals(db()));  // its triggers made again as they were

  // A document's lines deleted newest first: each takes the highest id.
  for (int i = 0; i < 4; ++i) add({"XS200912020001", "张三", "-6", "1.25"});
  for (const auto& id : db().query("select id from instore where ListNumber = 'XS200912020001' order by id desc")) {
    db().exec("delete from instore where id = ?", {id.at(0)});
    EXPECT_EQ(check(), "") << "after line " << id.at(0);
  }
  db().exec("delete from instore");
  EXPECT_EQ(db().scalar("select count(*) from DocumentTotals"), "0");
}

// VM steps of one statement, its triggers' included.
long StepsOf(data::DbConn& db, const char* sql, const std::string& value) {
  sqlite3_stmt* st = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db.handle(), sql, -1, &st, nullptr), SQLITE_OK);
  sqlite3_bind_text(st, 1, value.c_str(), -1, SQLITE_TRANSIENT);
  EXPECT_EQ(sqlite3_step(st), SQLITE_DONE) << sqlite3_errmsg(db.handle());
  const long steps = sqlite3_stmt_status(st, SQLITE_STMTSTATUS_VM_STEP, 0);
  sqlite3_finalize(st);
  return steps;
}

TEST_F(DocumentTotalsTest, VoidingChangingOrTallyingADocumentCostsEachOfItsLinesOnce) {
  // The same work on a document of 20 lines and of 400, per line.
  auto perLine = [&](const char* sql, bool sale) {
    double cost[2];
    const int sizes[] = {20, 400};
    for (int k = 0; k < 2; ++k) {
      const std::string number = std::string(sale ? "XS" : "RK") + "20091201000" + std::to_string(k);
      {
        data::Transaction tx(db());
        for (int i = 0; i < sizes[k]; ++i) add({number.c_str(), "张三", "-30", "1.5"});
        tx.commit();
      }
      cost[k] = static_cast<double>(StepsOf(db(), sql, number)) / sizes[k];
      EXPECT_EQ(check(), "");
    }
    return cost[1] / cost[0];
  };
  EXPECT_LE(perLine("delete from instore where ListNumber = ?", false), 1.5);
  EXPECT_LE(perLine("update instore set ListNumber = ListNumber || 'A' where ListNumber = ?", false), 1.5);
  EXPECT_LE(perLine("update instore set reserve2 = 'ZP200912310001' where ListNumber = ?", true), 1.5);
}

// What an earlier version's open did with a table it did not know: its two
// triggers dropped by name, the table made again without the tally count,
// its own triggers made.
constexpr const char* kEarlierVersionsRebuild =
    "drop trigger if exists instore_documenttotals_delete; drop trigger if exists instore_documenttotals_update; "
    "drop table if exists DocumentTotals; "
    "create table DocumentTotals (id INTEGER PRIMARY KEY, Kind TEXT, ListNumber TEXT COLLATE NOCASE, OperDate TEXT, "
    "StoreUpMan TEXT, ProviderName TEXT, PayMoney TEXT, BalanceMoney TEXT, BalanceType TEXT, OperMan TEXT, "
    "TreasurerPeriod TEXT, MakeBill TEXT, ProviderNumber TEXT, ProviderPyJm TEXT, Lines INTEGER, MaxId INTEGER, "
    "Costing REAL); "
    "create trigger instore_documenttotals_delete after delete on instore begin select 1; end; "
    "create trigger instore_documenttotals_update after update of Costing on instore begin select 1; end";

// Such a version, working on the same books, keeps no trigger of this one
// that would name a column its table lacks: its changes and a gift
// document's marks go through.
TEST_F(DocumentTotalsTest, AnEarlierVersionsRebuildLeavesNoTriggerOfThisOne) {
  sample();
  db().execSchema(kEarlierVersionsRebuild);
  EXPECT_NO_THROW(db().exec("update instore set reserve2 = 'ZP200912310001', StoreUpMan = '王五', Costing = '2' "
                            "where ListNumber like 'X%'"));
  EXPECT_NO_THROW(db().exec("delete from instore where ListNumber like 'R%'"));
  reopen();
  EXPECT_EQ(check(), "");
}

// A trigger of the family that this version does not make (an earlier
// version's, under another name) went on adjusting the rows beside this
// version's own, and the open, which counts it, rebuilt at every start.
TEST_F(DocumentTotalsTest, TheRebuildDropsATriggerOfTheFamilyItDoesNotMake) {
  sample();
  db().execSchema(
      "create trigger instore_documenttotals_move after update of ListNumber on instore "
      "begin update DocumentTotals set Lines = Lines + 1; end");
  reopen();
  EXPECT_EQ(db().scalar("select count(*) from sqlite_master where name = 'instore_documenttotals_move'"), "0");
  db().exec("update instore set ListNumber = 'XS200912010009' where ListNumber = 'XS200912010001'");
  EXPECT_EQ(check(), "");
  EXPECT_FALSE(data::CheckDocumentTotals(db()));
}

TEST_F(DocumentTotalsTest, TheOpenMendsTheDamageItCanSeeAndLeavesCurrentTotalsAsTheyAre) {
  struct Damage {
    const char* what;
    const char* sql;
    bool seen;  // by the open; the data repair window mends them all
  };
  const Damage damages[] = {
      {"the table dropped, its triggers left", "drop table DocumentTotals", true},
      {"a trigger dropped", "drop trigger instore_documenttotals_delete", true},
      {"an index dropped", "drop index documenttotals_kind_operdate", true},
      {"an earlier version's table and triggers", kEarlierVersionsRebuild, true},
      {"every row deleted", "delete from DocumentTotals", true},
      {"the newest document's row deleted",
       "delete from DocumentTotals where MaxId = (select max(MaxId) from DocumentTotals)", true},
      {"a line written without the writer",
       "insert into instore (ListNumber, PayMoney, TreasurerPeriod) values ('XS200912050001', '-3', '2009年12月')",
       true},
      {"the newest document's count altered",
       "update DocumentTotals set Lines = Lines + 1 where MaxId = (select max(MaxId) from DocumentTotals)", true},
      {"the newest document's row made by an earlier version's writer (no tally)",
       "update DocumentTotals set Untallied = null where MaxId = (select max(MaxId) from DocumentTotals)", true},
      {"an older document's row deleted", "delete from DocumentTotals where ListNumber = 'RK200912010001'", false},
      {"an older document's count altered", "update DocumentTotals set Lines = 7 where ListNumber = 'DB200912010001'",
       false},
      {"an older document's tally altered",
       "update DocumentTotals set Untallied = 0 where ListNumber = 'xs200912010002'", false},
  };
  sample();
  add({"QC20091202", nullptr, nullptr, nullptr});  // the newest line is of a kind not kept
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    db().execSchema(d.sql);
    const std::string damaged = d.seen ? "" : check();
    reopen();
    if (d.seen) {
      EXPECT_EQ(check(), "");
      // And kept from then on.
      db().exec("delete from instore where ListNumber = 'XT200912010001'");
      add({"XT200912010001", "张三", "4", "-1.5"});
      EXPECT_EQ(check(), "");
    } else {
      // Not rebuilt at every start: what the open cannot see stays.
      EXPECT_NE(damaged, "");
      EXPECT_EQ(check(), damaged);
      data::RebuildDocumentTotals(db());
      EXPECT_EQ(check(), "");
    }
  }
  // Books without a kept line but with a row, and books whose kept lines
  // were all loaded in bulk.
  db().exec("delete from instore where ListNumber not like 'Q%'");
  db().exec("insert into DocumentTotals (Kind, ListNumber, Lines, MaxId) values ('XS', 'XS200912010001', 1, 1)");
  reopen();
  EXPECT_EQ(db().scalar("select count(*) from DocumentTotals"), "0");
  insert({"XS200912010001", "张三", "-30", "12.5"});
  insert({"RK200912010001", "张三", "100", nullptr});
  reopen();
  EXPECT_EQ(db().scalar("select count(*) from DocumentTotals"), "2");
  EXPECT_EQ(check(), "");
}

}  // namespace
