/*
 * Tests the database maintenance window. One click on Command1 rebuilds every index that
 * admin::MaintainedIndexes lists and rebuilds the DocumentTotals table from the ledger lines. When
 * it finishes, proBar stands at 23 and only Command2 is left enabled. Expected index names come
 * from admin::IndexName(table, column) and are compared with sqlite_master, leaving out tables the
 * database lacks. The tests also require that data survives, integrity_check answers "ok", a
 * second run leaves the same index set, and each damage to the totals is mended by one run on the
 * same database.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "admin/register_backup.h"
#include "admin/frmDataRepair.h"
#include "admin/frmDataRepair_list.h"
#include "data/schema.h"
#include "support/app_fixture.h"
#include "support/ledger_rows.h"
#include "support/totals_check.h"

namespace {

class ReindexTest : public testsupport::AppTest {
 protected:
  ReindexTest() { admin::RegisterBackupWindows(ctx.forms()); }

  // Index names of the database, sorted.
  std::set<std::string> indexes() {
    std::set<std::string> out;
    for (const auto& r : db().query("select name from sqlite_master where type='index' and sql is not null"))
      out.insert(r["name"]);
    return out;
  }
  // The message is expected before the click. Afterwards Command1 is disabled, so another run
  // needs the window closed and shown again, which Command2's unload allows.
  void runMaintenance() {
    auto& w = ctx.forms().get<admin::frmDataRepair>("frmDataRepair");
    w.show(ui::Modeless);
    desk.expectMsgBox("数据库维护完毕!!!", "提示", ui::vbInformation);
    drv.click(w.Command1);
    EXPECT_EQ(w.proBar.value(), 23);
    EXPECT_FALSE(w.Command1.enabled());
    EXPECT_TRUE(w.Command2.enabled());
    drv.click(w.Command2);
    EXPECT_FALSE(w.loaded());
  }
};

TEST_F(ReindexTest, RecreatesEveryIndexOfTheExistingTablesAndKeepsTheData) {
  // StoreTmp is created so that its indexes count among the existing tables. The ledger row and
  // the Frug row then serve to prove that the run keeps data.
  db().execSchema("create table if not exists StoreTmp (FrugNumber TEXT, BatchNumber TEXT)");
  testsupport::LedgerRow("RK001").set("FrugNumber", "F01").batch("B1").write(db());
  db().exec("insert into Frug(frugnumber, frugname) values(?, ?)", {"F01", "阿司匹林"});
  // None of them there to begin with.
  for (const auto& t : admin::MaintainedIndexes())
    for (const auto& c : t.columns) db().exec("drop index if exists " + admin::IndexName(t.table, c));

  runMaintenance();

  // A table the database lacks has its statements fail and skipped.
  std::set<std::string> expected;
  // Only tables present in the database, matched regardless of case, contribute to the expected
  // set, and at least 27 of the maintained indexes fall on such tables.
  for (const auto& t : admin::MaintainedIndexes()) {
    if (db().scalar("select count(*) from sqlite_master where type='table' and name=? collate nocase", {t.table}) == "0")
      continue;
    for (const auto& c : t.columns) expected.insert(admin::IndexName(t.table, c));
  }
  EXPECT_GE(expected.size(), 27u);
  const auto after = indexes();
  for (const auto& name : expected) EXPECT_TRUE(after.count(name)) << name;
  // A partial index keeps its condition.
  EXPECT_EQ(db().scalar("select sql from sqlite_master where name='instore_treasurerperiod_barcode'"),
            "CREATE INDEX instore_treasurerperiod_barcode on Instore (TreasurerPeriod, BarCode) where BarCode is not null");
  // An index on the kind of document keeps its expression.
  EXPECT_EQ(db().scalar("select sql from sqlite_master where name='instore_prefix_operdate'"),
            "CREATE INDEX instore_prefix_operdate on Instore (substr(ListNumber, 1, 2), OperDate)");
  // The untallied-sales index keeps the very condition its reads repeat.
  EXPECT_EQ(db().scalar("select sql from sqlite_master where name="
                        "'instore_providernumber_providername_paymoney_listnumber_providerpyjm_reserve2'"),
            "CREATE INDEX instore_providernumber_providername_paymoney_listnumber_providerpyjm_reserve2 on Instore "
            "(ProviderNumber, ProviderName, PayMoney, ListNumber, ProviderPyJm, reserve2) where " +
                std::string(data::schema::kUntalliedSales));
  EXPECT_EQ(db().scalar("select ListNumber from instore where FrugNumber=?", {"F01"}), "RK001");
  EXPECT_EQ(db().scalar("select frugname from Frug where frugnumber=?", {"F01"}), "阿司匹林");
  EXPECT_EQ(db().scalar("pragma integrity_check"), "ok");

  // A second run leaves the same indexes.
  runMaintenance();
  EXPECT_EQ(indexes(), after);
}

TEST_F(ReindexTest, MaintainsEveryIndexUnderTheSchemaNames) {
  std::set<std::string> maintained;
  std::set<std::string> tables;
  for (const auto& t : admin::MaintainedIndexes()) {
    // Cutting IndexName(table, "") to the table's length gives the table prefix of the names. It
    // is compared below with lower(tbl_name), so the prefix is taken to be lower-case.
    tables.insert(admin::IndexName(t.table, "").substr(0, t.table.size()));
    for (const auto& c : t.columns) maintained.insert(admin::IndexName(t.table, c));
  }
  // There are 41 maintained index names in all.
  EXPECT_EQ(maintained.size(), 41u);
  // Every index the schema declares on these tables is maintained under its own name.
  int declared = 0;
  // An index the schema declares on a maintained table but that MaintainedIndexes does not list
  // makes this loop fail. Declaring at least 25 such indexes keeps the loop from passing on an
  // empty set.
  for (const auto& r : db().query("select name, lower(tbl_name) as t from sqlite_master "
                                  "where type='index' and sql is not null")) {
    if (!tables.count(r["t"])) continue;
    ++declared;
    EXPECT_TRUE(maintained.count(r["name"])) << r["name"];
  }
  EXPECT_GE(declared, 25);
}

// Every damage to the documents' totals, those the open cannot see among
// them, is mended by the maintenance, under the busy pointer.
TEST_F(ReindexTest, MakesTheDocumentsTotalsAgainFromTheLedgerWhateverBecameOfThem) {
  // The damages are applied one after another on the same database, each followed by a full run,
  // so each later run starts from a mended state plus one new fault.
  const char* const damages[] = {
      "drop table DocumentTotals",  // its triggers left on instore
      "drop trigger instore_documenttotals_update",
      "delete from DocumentTotals where ListNumber = 'RK200912010001'",
      "insert into instore (ListNumber, PayMoney, TreasurerPeriod) values ('XS200912050001', '-3', '2009年12月')",
      "update DocumentTotals set Lines = 7, Costing = 0 where ListNumber = 'XS200912010001'",
      "update DocumentTotals set Untallied = 0",
  };
  // XS200912010001 is written twice, so its totals must cover two lines, while the other numbers
  // each get one.
  for (const char* list : {"RK200912010001", "XS200912010001", "XS200912010001", "XS200912020001"})
    testsupport::LedgerRow(list, "2009年12月")
        .goods("F01", "阿司匹林")
        .moves("1", "10")
        .partner("101", "甲店")
        .set("PayMoney", "-10")
        .set("Costing", "6.5")
        .write(db());
  bool busy = false;
  // The hook sees each statement before it runs. When the DocumentTotals table is created, it
  // records whether desk.busy is above zero, which shows the rebuild happens under the busy
  // pointer.
  db().setBeforeRun([&](std::string_view sql) {
    if (sql.find("CREATE TABLE DocumentTotals") != std::string_view::npos) busy = desk.busy > 0;
  });
  for (const char* damage : damages) {
    SCOPED_TRACE(damage);
    db().execSchema(damage);
    busy = false;
    runMaintenance();
    // TotalsAgainstLines returns an empty string when every total matches its ledger lines.
    EXPECT_EQ(testsupport::TotalsAgainstLines(db()), "");
    EXPECT_TRUE(busy);
    EXPECT_EQ(desk.busy, 0);
  }
  db().setBeforeRun(nullptr);
  // Four list numbers end up in the ledger (RK200912010001, XS200912010001, XS200912020001 and the
  // inserted XS200912050001), and the Untallied values sum to 4 even after the damage that zeroed
  // them all.
  EXPECT_EQ(db().scalar("select sum(Untallied) from DocumentTotals"), "4");
}

}  // namespace
