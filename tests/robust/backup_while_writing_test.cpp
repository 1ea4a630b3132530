// A backup taken while another connection saves documents: every copy opens,
// is sound, and holds the stock and balances of the source at one moment
// (the first k documents, all of each, none of the rest).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "admin/backup_copy.h"
#include "data/db.h"
#include "robust/ledger_data.h"
#include "robust/program.h"
#include "support/ledger_rows.h"

namespace robust {
namespace {

std::string docNumber(int d) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "XW%08d", d);
  return buf;
}

// A sale of one box of goods with its receivable: two rows, one transaction.
void saveSale(data::DbConn& db, int d) {
  data::Transaction tx(db);
  const std::string goods = std::to_string(100001 + d % 50), customer = d % 2 ? "101" : "102";
  testsupport::LedgerRow(docNumber(d), kPeriod)
      .set("FrugNumber", goods)
      .batch("B1")
      .moves("-1", "3")
      .set("Price", "3")
      .set("PayMoney", "-3")
      .set("ProviderNumber", customer)
      .set("OperDate", "2009-12-15")
      .write(db);
  db.exec("insert into pay (listnumber,providernumber,totalprice,TreasurerPeriod,operdate) values(?,?,'3',?,'2009-12-15')",
          {docNumber(d), customer, kPeriod});
  tx.commit();
}

// The writer's documents in a database: how many, and whether they are 1..k.
int documents(data::DbConn& db) {
  const int lines = std::stoi(db.scalar("select count(*) from instore where ListNumber like 'XW%'"));
  const int pays = std::stoi(db.scalar("select count(*) from pay where listnumber like 'XW%'"));
  EXPECT_EQ(lines, pays) << "a document without its receivable";
  if (lines > 0) {
    EXPECT_EQ(db.scalar("select max(ListNumber) from instore where ListNumber like 'XW%'"), docNumber(lines));
  }
  return lines;
}

TEST(BackupWhileWriting, EveryCopyHoldsTheSourceAtOneMoment) {
  testsupport::TempDir dir;
  const std::filesystem::path file = dir.path() / "qzrdata.db", folder = dir.path() / "backups";
  std::filesystem::create_directory(folder);
  Program p;
  FillLedger(p.db(), 20000, 20000);
  p.db().exec("vacuum into ?", {file.string()});
  p.ctx.DbConn = data::DbConn::open(file);

  std::atomic<bool> stop = false;
  std::atomic<int> written = 0;
  std::thread writer([&] {
    auto db = data::DbConn::open(file);
    for (int d = 1; !stop; ++d) {
      saveSale(*db, d);
      written = d;
    }
  });
  std::vector<std::pair<std::filesystem::path, int>> copies;
  for (int b = 0; b < 8; ++b) {
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    const std::string day = "2009-12-1" + std::to_string(b);
    EXPECT_EQ(admin::BackupDatabase(p.ctx, folder.string(), day), "");
    copies.push_back({folder / admin::BackupFileName(day), written.load()});
  }
  stop = true;
  writer.join();
  ASSERT_GT(written.load(), 0);

  int moving = 0;
  for (auto& [copy, writtenThen] : copies) {
    SCOPED_TRACE(copy.filename().string());
    auto c = data::DbConn::open(copy);
    EXPECT_EQ(c->scalar("pragma integrity_check"), "ok");
    const int k = documents(*c);
    EXPECT_GE(k, 0);
    EXPECT_LE(k, writtenThen + 1);
    moving += k > 0 && k < written.load();
    // The source as it stood after document k.
    const std::filesystem::path then = dir.path() / "then.db";
    std::filesystem::remove(then);
    p.db().exec("vacuum into ?", {then.string()});
    auto s = data::DbConn::open(then);
    s->exec("delete from instore where ListNumber like 'XW%' and ListNumber > ?", {docNumber(k)});
    s->exec("delete from pay where listnumber like 'XW%' and listnumber > ?", {docNumber(k)});
    EXPECT_EQ(StockAndBalances(*c), StockAndBalances(*s));
  }
  EXPECT_GT(moving, 0) << "no copy was taken while documents were being saved";
}

}  // namespace
}  // namespace robust
