/*
 * Checks that WriteInstoreRow writes only the columns named by a column set, stores them as text,
 * and leaves every other instore column NULL. Each test writes through DbTest's temporary database
 * and reads the row back with plain SQL. Each document kind has its own set of a fixed size, and
 * building a set from an unknown column name throws.
 */
#include <gtest/gtest.h>

#include "ledger/instorerow.h"
#include "support/temp_db.h"

namespace {

class InstoreRowWriter : public testsupport::DbTest {};

TEST_F(InstoreRowWriter, WritesTheSetsColumnsAsTextAndLeavesTheRestUnwritten) {
  ledger::InstoreRow row;
  row.listnumber = "XS202403050001";
  row.frugnumber = "0012";
  row.quantity = "-3";
  row.price = "12.50";
  row.costing = "37.5";
  row.AddDesReason = "破损";  // not a column of the document set
  // CommonName is in the document set but is never assigned, so it is written as the empty text.
  // AddDesReason is assigned but lies outside the set, so it stays NULL.
  const auto id = ledger::WriteInstoreRow(*db_, ledger::DocumentColumns(), row);
  const auto stored = db_->first("select * from instore where id=?", {id});
  ASSERT_TRUE(stored);
  EXPECT_EQ((*stored)["FrugNumber"], "0012");
  EXPECT_EQ((*stored)["Price"], "12.50");
  EXPECT_EQ((*stored)["Costing"], "37.5");
  // typeof reports the storage class SQLite actually used, so this catches "-3" being stored as an
  // integer instead of as text.
  EXPECT_EQ(db_->scalar("select typeof(Quantity) from instore where id=?", {id}), "text");
  EXPECT_FALSE(stored->isNull("CommonName"));  // listed: the empty text
  EXPECT_TRUE(stored->isNull("AddDesReason"));
  EXPECT_TRUE(stored->isNull("reserve2"));
}

TEST_F(InstoreRowWriter, EachKindWritesItsOwnColumns) {
  ledger::InstoreRow row;
  row.listnumber = "YS202403050001";
  row.AddDesReason = "破损";
  row.stockname = "一号库";
  // The same row is written twice, once through each set, so any difference between the two stored
  // rows comes only from the column set.
  ledger::WriteInstoreRow(*db_, ledger::LossGiftColumns(), row);
  row.listnumber = "QC20240301";
  ledger::WriteInstoreRow(*db_, ledger::OpeningStockColumns(), row);
  const auto rows = db_->query("select AddDesReason,StockName,OperDate from instore order by id");
  EXPECT_EQ(rows[0].at(0), "破损");
  EXPECT_TRUE(rows[0].isNull(1));  // losses keep no warehouse
  EXPECT_TRUE(rows[1].isNull(std::size_t{0}));
  EXPECT_EQ(rows[1].at(1), "一号库");
  EXPECT_TRUE(rows[1].isNull(2));  // opening stock has no date
  // These counts pin each set's size, so adding or dropping a column from a set fails here.
  EXPECT_EQ(ledger::DocumentColumns().columns().size(), 36u);
  EXPECT_EQ(ledger::LossGiftColumns().columns().size(), 32u);
  EXPECT_EQ(ledger::OpeningStockColumns().columns().size(), 21u);
  EXPECT_EQ(ledger::CarryOverColumns().columns().size(), 24u);
}

TEST(InstoreColumnSet, UnknownColumnIsRefused) {
  EXPECT_THROW(ledger::InstoreColumns({"listnumber", "nosuchcolumn"}), std::invalid_argument);
}

}  // namespace
