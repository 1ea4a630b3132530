/*
 * Tests NextListNumber, which builds a document number from a rule's prefix, the date's digits and
 * a four-digit daily sequence, based on the numbers already stored in the rule's table. Cases list
 * their stored numbers oldest first. ExpectEach empties every numbered table before each case, so
 * no case sees another's rows. The tests pin these behaviours: continuing from the newest number
 * of the day, restarting at 0001 on a new day, skipping numbers the table already holds, accepting
 * dates with or without dashes, and throwing SequenceExhausted instead of going past 9999.
 */
#include <gtest/gtest.h>

#include "ledger/numbering.h"
#include "support/ledger_rows.h"
#include "support/temp_db.h"

namespace {

using ledger::NextListNumber;
using ledger::NumberRule;

// Adds the Ksj table that ReceiptRule reads, plus a helper that inserts numbers in the order
// given.
class Numbering : public testsupport::DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    // ListNumber is NOCASE here, and "if not exists" keeps SetUp from failing when the schema
    // already has the table.
    db_->execSchema(
        "create table if not exists Ksj (id INTEGER PRIMARY KEY AUTOINCREMENT, ListNumber TEXT COLLATE NOCASE);");
  }
  // Stores numbers in the order given (the last is the newest row).
  void store(const char* table, std::initializer_list<const char*> numbers) {
    for (const char* n : numbers) db_->exec(std::string("insert into ") + table + " (ListNumber) values(?)", {n});
  }
};

struct Case {
  const char* name;
  NumberRule rule;
  const char* table;
  std::vector<const char*> stored;  // oldest first
  const char* expected;
};

// Each case on empty tables holding only its stored numbers, on 2024-03-05.
template <std::size_t N>
void ExpectEach(data::DbConn& db, const Case (&cases)[N]) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every table any rule reads is emptied, because a row left over from one case would change
    // the next number in another.
    for (const char* t : {"instore", "Charge", "ProtectFrug", "pay", "PriceAdjust", "Ksj", "InitCash"})
      db.exec(std::string("delete from ") + t);
    for (const char* n : c.stored) db.exec(std::string("insert into ") + c.table + " (ListNumber) values(?)", {n});
    // The date is passed with dashes, and only its digits 20240305 appear in the number.
    EXPECT_EQ(NextListNumber(db, c.rule, "2024-03-05"), c.expected);
  }
}

TEST_F(Numbering, EveryRuleContinuesTheDayOrStartsAfresh) {
  // Newest means last inserted, not highest. With 0003 and then 0001 stored, the walk starts after
  // 0001 and stops at the first free number, 0002. "TJ202403050001 " with a trailing space still
  // counts as 0001. The opening-balance rule gives 0001 even when 0001 is already held.
  const Case cases[] = {
      {"first ever", ledger::InstoreRule("RK"), "instore", {}, "RK202403050001"},
      {"same day", ledger::InstoreRule("RK"), "instore", {"RK202403050001"}, "RK202403050002"},
      {"new day", ledger::InstoreRule("RK"), "instore", {"RK202403040007"}, "RK202403050001"},
      {"other prefix ignored", ledger::InstoreRule("XS"), "instore", {"XS202403050003", "RK202403050009"},
       "XS202403050004"},
      {"voided number left behind", ledger::InstoreRule("RK"), "instore", {"RK202403050001", "RK202403050003"},
       "RK202403050004"},
      {"modified document newest: walks to the first free", ledger::InstoreRule("RK"), "instore",
       {"RK202403050003", "RK202403050001"}, "RK202403050002"},
      {"older day newest, today's taken", ledger::InstoreRule("YS"), "instore",
       {"YS202403050001", "YS202403040005"}, "YS202403050002"},

      {"charge", ledger::ChargeRule(), "Charge", {"FY202403050004"}, "FY202403050005"},
      {"charge on a new day", ledger::ChargeRule(), "Charge", {"FY202403010004"}, "FY202403050001"},
      {"maintenance record", ledger::ProtectRule(), "ProtectFrug", {"YH202403050009"}, "YH202403050010"},
      {"receipt write-off", ledger::PayRule("SK"), "pay", {"SK202403050002", "FK202403050007"}, "SK202403050003"},
      {"payment write-off", ledger::PayRule("FK"), "pay", {"SK202403050002"}, "FK202403050001"},
      {"price adjustment", ledger::PriceAdjustRule(), "PriceAdjust", {"TJ202403050001 "}, "TJ202403050002"},
      {"receipt continues the newest line whatever its prefix", ledger::ReceiptRule(), "Ksj",
       {"SJ202403050001", "XX202403050004"}, "SJ202403050005"},
      {"receipt skips a number held", ledger::ReceiptRule(), "Ksj", {"SJ202403050003", "SJ202403050002"},
       "SJ202403050004"},
      {"opening balance always 0001", ledger::OpeningBalanceRule("SK"), "InitCash", {"SK202403050001"},
       "SK202403050001"},
  };
  ExpectEach(*db_, cases);
}

// A changed or re-saved row becomes the newest while a higher number of the
// day is still held: no rule hands that number out again.
TEST_F(Numbering, NoRuleHandsOutANumberItsTableHolds) {
  // Each case holds a higher number of the day ahead of the newest row, so continuing from the
  // newest row alone would repeat a held number. For example, FY 0002, 0003 and then 0001 gives
  // 0004.
  const Case cases[] = {
      {"stock document", ledger::InstoreRule("XS"), "instore", {"XS202403050002", "XS202403050001"},
       "XS202403050003"},
      {"opening stock", ledger::OpeningStockRule(), "instore", {"QC202403050002", "QC202403050001"},
       "QC202403050003"},
      {"charge", ledger::ChargeRule(), "Charge", {"FY202403050002", "FY202403050003", "FY202403050001"},
       "FY202403050004"},
      {"maintenance record", ledger::ProtectRule(), "ProtectFrug", {"YH202403050002", "YH202403050001"},
       "YH202403050003"},
      {"receipt write-off", ledger::PayRule("SK"), "pay", {"SK202403050001", "SK202403050002", "SK202403050001"},
       "SK202403050003"},
      {"payment write-off", ledger::PayRule("FK"), "pay", {"FK202403050002", "SK202403050009", "FK202403050001"},
       "FK202403050003"},
      {"price adjustment", ledger::PriceAdjustRule(), "PriceAdjust", {"TJ202403050002", "TJ202403050001"},
       "TJ202403050003"},
      {"receipt", ledger::ReceiptRule(), "Ksj", {"SJ202403050002", "SJ202403050001"}, "SJ202403050003"},
      // The newest row is of another day: today's sequence starts afresh, past what is held.
      {"charge after a row of another day", ledger::ChargeRule(), "Charge", {"FY202403050001", "FY202403040007"},
       "FY202403050002"},
  };
  ExpectEach(*db_, cases);
}

TEST_F(Numbering, TheDayBoundaryIsTheDayPassedIn) {
  store("instore", {"XS202403052359"});
  // A date without dashes is used as it is. 2359 is only a sequence value, so the next is 2360,
  // with no time rollover.
  EXPECT_EQ(NextListNumber(*db_, ledger::InstoreRule("XS"), "20240305"), "XS202403052360");
  EXPECT_EQ(NextListNumber(*db_, ledger::InstoreRule("XS"), "2024-03-06"), "XS202403060001");
}

// At the end of the day's sequence no rule wraps to 0000 or writes five
// digits: each reports that the numbers are used up.
TEST_F(Numbering, EndOfTheSequenceIsReported) {
  // Each rule is paired with the table its numbers are read from.
  const std::pair<NumberRule, const char*> rules[] = {
      {ledger::InstoreRule("RK"), "instore"}, {ledger::OpeningStockRule(), "instore"},
      {ledger::ChargeRule(), "Charge"},       {ledger::ProtectRule(), "ProtectFrug"},
      {ledger::PayRule("SK"), "pay"},         {ledger::PriceAdjustRule(), "PriceAdjust"},
      {ledger::ReceiptRule(), "Ksj"},
  };
  for (const auto& [rule, table] : rules) {
    SCOPED_TRACE(rule.prefix);
    // With 9998 newest the next is 9999. Once 9999 is also stored, the call must throw rather than
    // wrap to 0000 or produce 10000.
    db_->exec(std::string("insert into ") + table + " (ListNumber) values(?)", {rule.prefix + "202403059998"});
    EXPECT_EQ(NextListNumber(*db_, rule, "2024-03-05"), rule.prefix + "202403059999");
    db_->exec(std::string("insert into ") + table + " (ListNumber) values(?)", {rule.prefix + "202403059999"});
    try {
      NextListNumber(*db_, rule, "2024-03-05");
      ADD_FAILURE() << "a number past 9999 was given";
    } catch (const ledger::SequenceExhausted& e) {
      EXPECT_EQ(e.prefix(), rule.prefix);
      EXPECT_STREQ(e.what(), ledger::kSequenceExhaustedText);
    }
    // The next day starts afresh.
    EXPECT_EQ(NextListNumber(*db_, rule, "2024-03-06"), rule.prefix + "202403060001");
  }
}

TEST_F(Numbering, WalkThatRunsPastTheEndIsReported) {
  // The newest row is 9997 and the two after it are taken by older rows.
  store("instore", {"DB202403059998", "DB202403059999", "DB202403059997"});
  // The walk from 9997 finds 9998 and 9999 both held and would pass 9999, so this case throws as
  // well.
  EXPECT_THROW(NextListNumber(*db_, ledger::InstoreRule("DB"), "2024-03-05"), ledger::SequenceExhausted);
}

}  // namespace

namespace {

// 6000 XS rows written after the ZP row must not hide it. ZP continues from 0004 to 0005, and XS
// continues from its newest, 1000 + 6000 = 7000, to 7001.
TEST_F(Numbering, KindNotWrittenForThousandsOfRowsContinuesItsNewestNumber) {
  store("instore", {"ZP202403050004"});
  // The 6000 inserts share one transaction, which is committed before any number is read.
  data::Transaction tx(*db_);
  for (int i = 1; i <= 6000; ++i)
    testsupport::LedgerRow("XS20240305" + std::to_string(1000 + i)).write(*db_);
  tx.commit();
  EXPECT_EQ(NextListNumber(*db_, ledger::InstoreRule("ZP"), "2024-03-05"), "ZP202403050005");
  EXPECT_EQ(NextListNumber(*db_, ledger::InstoreRule("XS"), "2024-03-05"), "XS202403057001");
}

}  // namespace
