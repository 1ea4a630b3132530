/*
 * Checks the ledger's batch stock, stock list and average cost reads against instore rows written
 * by LedgerRow into a temporary database. The fixture writes rows of goods 001 and reads March; a
 * batch is matched by goods code, name and batch together within one period. Stock sums the stored
 * signed quantities of every kind of row, while average cost takes only purchase, purchase return
 * and opening rows, amount over quantity to two places. PeriodPurchaseSums reads a period once and
 * must give each batch what BatchPurchaseSums or AverageCost give for it alone.
 */
#include <gtest/gtest.h>

#include "ledger/batchstock.h"
#include "support/ledger_rows.h"
#include "support/temp_db.h"

namespace {

using testsupport::LedgerRow;

constexpr const char* kMarch = "2024年03月";
constexpr const char* kFebruary = "2024年02月";

class BatchStock : public testsupport::DbTest {
 protected:
  // Writes one row of goods 001; name, batch and period default to the common case.
  void row(const char* list, const char* quantity, const char* amount, const char* batch = "B1",
           const char* name = "阿莫西林", const char* period = kMarch) {
    LedgerRow(list, period).goods("001", name).batch(batch).moves(quantity, amount).write(*db_);
  }
  // Stock of a March batch of goods 001.
  double stock(const char* batch = "B1", const char* name = "阿莫西林") {
    return ledger::BatchStock(*db_, kMarch, {"001", name, batch});
  }
};

// Every kind of row moves the stock with its stored sign.
TEST_F(BatchStock, EveryKindOfRowCounts) {
  struct Step {
    const char* list;
    const char* quantity;
    double after;
  };
  // Each step adds one row and after is the running stock, so each row's sign is checked as it
  // enters.
  const Step steps[] = {
      {"QC20240301", "5", 5},          // opening stock from the carry-over
      {"RK202403010001", "10", 15},    // receipt
      {"RT202403010001", "-2", 13},    // purchase return
      {"XS202403020001", "-4", 9},     // sale, stored negated
      {"XT202403020001", "1", 10},     // sales return, stored negated
      {"DB202403030001", "-3", 7},     // transfer out
      {"YS202403030001", "-1.5", 5.5},  // loss
      {"YS202403030002", "0.5", 6},    // overflow
      {"ZP202403030001", "-1", 5},     // gift
  };
  EXPECT_EQ(stock(), 0);  // no row yet
  for (const Step& s : steps) {
    SCOPED_TRACE(s.list);
    row(s.list, s.quantity, "0");
    EXPECT_DOUBLE_EQ(stock(), s.after);
  }
}

TEST_F(BatchStock, OnlyItsOwnBatchNameAndPeriodCount) {
  row("RK202403010001", "10", "100");
  row("RK202402010001", "7", "70", "B1", "阿莫西林", kFebruary);  // another period
  row("RK202403010002", "3", "30", "B2");                        // another batch
  row("RK202403010003", "4", "40", "B1", "阿莫西林胶囊");          // another name: another batch
  EXPECT_EQ(stock(), 10);
  EXPECT_EQ(stock("B2"), 3);
  EXPECT_EQ(stock("B1", "阿莫西林胶囊"), 4);
  // An unknown batch reads 0.
  EXPECT_EQ(stock("B9"), 0);
}

TEST_F(BatchStock, OneDocumentLeftOut) {
  row("RK202403010001", "10", "100");
  row("XS202403020001", "-4", "-60");
  row("XS202403020001", "-2", "-30");
  row("XS202403020002", "-1", "-15");
  // The left-out number drops both its rows, 10 - 1 = 9; a number matching nothing drops none, 10
  // - 4 - 2 - 1 = 3.
  EXPECT_EQ(ledger::BatchStock(*db_, kMarch, {"001", "阿莫西林", "B1"}, "XS202403020001"), 9);
  EXPECT_EQ(ledger::BatchStock(*db_, kMarch, {"001", "阿莫西林", "B1"}, "XS000000000000"), 3);
}

TEST_F(BatchStock, BatchesInStockAreThoseAboveZeroInOrder) {
  row("RK202403010001", "10", "100", "B2");
  row("RK202403010002", "5", "50", "B1");
  row("RK202403010003", "2", "20", "B3");
  row("XS202403020001", "-2", "-30", "B3");  // sold out
  row("XS202403020002", "-1", "-15", "B4");  // below zero
  row("RK202402010001", "9", "90", "B5", "阿莫西林", kFebruary);
  // B3 at 0, B4 below zero and February's B5 are not listed; the rest come ordered by batch, not
  // by when received.
  const auto batches = ledger::BatchesInStock(*db_, kMarch, "001");
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_EQ(batches[0].key.batch, "B1");
  EXPECT_EQ(batches[0].stock, 5);
  EXPECT_EQ(batches[1].key.batch, "B2");
  EXPECT_EQ(batches[1].key.frugName, "阿莫西林");
  EXPECT_EQ(batches[1].stock, 10);
}

TEST_F(BatchStock, AverageCostOfPurchaseAndOpeningRows) {
  struct Case {
    const char* name;
    std::vector<std::tuple<const char*, const char*, const char*>> rows;  // list, quantity, amount
    double cost;
  };
  // Cost is amount over quantity of the rows that enter: (120 + 130) / 20 = 12.5, (250 - 50) / 8 =
  // 25, 10 / 3 = 3.33; quantities summing to 0, or no row, give 0.
  const Case cases[] = {
      {"two receipts", {{"RK1", "10", "120"}, {"RK2", "10", "130"}}, 12.5},
      {"return enters with its sign", {{"RK1", "10", "250"}, {"RT1", "-2", "-50"}}, 25},
      {"sales rows do not enter", {{"RK1", "10", "250"}, {"XS1", "-5", "-200"}, {"XT1", "1", "40"}}, 25},
      {"opening stock enters", {{"QC20240301", "3", "10"}}, 3.33},
      {"rounded half away from zero", {{"RK1", "8", "10.1"}}, 1.26},  // 1.2625
      {"real division", {{"RK1", "2", "25"}}, 12.5},
      {"quantities sum to 0", {{"RK1", "2", "25"}, {"RT1", "-2", "-25"}}, 0},
      {"stock from a sales return only", {{"XT1", "2", "30"}}, 0},
      {"no row", {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied per case so one case's rows never reach the next.
    db_->exec("delete from instore");
    for (const auto& [list, q, t] : c.rows) row(list, q, t);
    row("RK9", "100", "9999", "B1", "阿莫西林", kFebruary);  // another period never enters
    // The direct read and the one-pass period sums must agree.
    EXPECT_DOUBLE_EQ(ledger::AverageCost(*db_, kMarch, "001", std::string("B1")), c.cost);
    EXPECT_DOUBLE_EQ(ledger::AverageCost(ledger::PeriodPurchaseSums(*db_, kMarch).of("001", std::string("B1"))),
                     c.cost);
  }
}

// The one-pass read of a period gives each batch what its own read gives,
// with numbers and batches matched as the columns compare them.
TEST_F(BatchStock, PeriodSumsMatchEachBatchsOwnRead) {
  // Goods codes and batches differing only in case, a NULL and an empty batch, a sale, and a
  // February row.
  LedgerRow("RK1", kMarch).goods("A01", "阿莫西林").batch("b1").moves("4", "50").write(*db_);
  LedgerRow("RK2", kMarch).goods("a01", "阿莫西林").batch("B1").moves("6", "70").write(*db_);
  LedgerRow("QC1", kMarch).goods("A01", "阿莫西林").moves("2", "9").write(*db_);  // batch NULL
  LedgerRow("RK3", kMarch).goods("A01", "阿莫西林").batch("").moves("1", "3").write(*db_);
  LedgerRow("XS1", kMarch).goods("A01", "阿莫西林").batch("B1").moves("-3", "-60").write(*db_);
  LedgerRow("RK4", kFebruary).goods("A01", "阿莫西林").batch("B1").moves("9", "99").write(*db_);
  const ledger::PeriodPurchaseSums all(*db_, kMarch);
  const std::optional<std::string> batches[] = {std::string("B1"), std::string("b1"), std::nullopt, std::string(""),
                                                std::string("B9")};
  // Every goods code, batch and NULL option is compared, including combinations with no rows.
  for (const char* goods : {"A01", "a01", "A02"})
    for (const auto& batch : batches)
      for (auto nulls : {ledger::NullBatch::OwnRows, ledger::NullBatch::NoRows}) {
        SCOPED_TRACE(std::string(goods) + "/" + batch.value_or("NULL"));
        const auto one = ledger::BatchPurchaseSums(*db_, kMarch, goods, batch, nulls);
        const auto pass = all.of(goods, batch, nulls);
        EXPECT_DOUBLE_EQ(pass.quantity, one.quantity);
        EXPECT_DOUBLE_EQ(pass.amount, one.amount);
      }
  // a01/B1 takes RK1 and RK2, 50 + 70 = 120, so code and batch compare without case; the sale and
  // the February row don't enter.
  EXPECT_DOUBLE_EQ(all.of("a01", std::string("B1")).amount, 120);
}

TEST_F(BatchStock, BatchWithoutANumberByOption) {
  LedgerRow("RK1", kMarch).goods("001", "阿莫西林").moves("4", "50").write(*db_);  // batch NULL
  row("RK2", "1", "99", "");  // empty batch is a batch of its own
  // By default the NULL batch reads its own row, 50 / 4 = 12.5; NoRows reads none and gives 0; the
  // empty batch reads only its own 99 / 1.
  EXPECT_DOUBLE_EQ(ledger::AverageCost(*db_, kMarch, "001", std::nullopt), 12.5);
  EXPECT_DOUBLE_EQ(ledger::AverageCost(*db_, kMarch, "001", std::nullopt, ledger::NullBatch::NoRows), 0);
  EXPECT_DOUBLE_EQ(ledger::AverageCost(*db_, kMarch, "001", std::string("")), 99);
}

}  // namespace
