/*
 * Checks WritePay, which keeps the pay table's rows for documents and write-offs, against a fresh
 * database for each test. Document kinds 0 to 7 replace the row of their own number, with a fixed
 * comment chosen by kind, and a zero amount leaves no row. Write-off kinds 22 and 23 add rows that
 * keep the caller's comment and settled document, and kind 33 given a loaded row id replaces just
 * that row. Amounts are checked before anything is deleted, and the delete and insert stand or
 * fall with the caller's transaction.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/writepay.h"
#include "data/db.h"
#include "support/fault.h"
#include "support/ledger_rows.h"
#include "support/temp_db.h"

namespace {

using app::SharedContext;
using app::WritePay;

class WritePayTest : public testsupport::DbTest {
 protected:
  // Operator, start-up date and accounting period that each row's operman, modidate and
  // TreasurerPeriod take from the context.
  SharedContext ctx_{"张三", "2024-03-01", "2024年03月", {}};

  // A document save's call: comments and paylistnumber are the ones the
  // document windows hand and must be ignored.
  void document(const char* number, const app::PayAmount& amount, int kind) {
    // The amount arrives as app::PayAmount, which these tests build from text, integers and
    // doubles alike.
    WritePay(*db_, ctx_, "2024-03-05", number, "P01", "甲公司", amount, "jgs", "", "李四", number, kind);
  }
  data::Rows rows(const char* number) {
    // Ordered by id, so index 0 is the oldest row of the number.
    return db_->query("select * from pay where listnumber = ? order by id", {number});
  }
  int count() { return std::stoi(db_->scalar("select count(*) from pay")); }
};

TEST_F(WritePayTest, DocumentKindsWriteFixedCommentAndOwnNumber) {
  // Kinds come in pairs sharing one fixed comment (0 and 2, 1 and 3, 4 and 6, 5 and 7); the
  // comment and settled number passed below never reach the row.
  struct Case {
    int kind;
    const char* number;
    const char* comment;
  } cases[] = {
      {0, "RK1", "采购付款"}, {2, "RK2", "采购付款"}, {1, "RT1", "采购退货"}, {3, "RT2", "采购退货"},
      {4, "XS1", "销售收款"}, {6, "XS2", "销售收款"}, {5, "XT1", "销售退款"}, {7, "XT2", "销售退款"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    WritePay(*db_, ctx_, "2024-03-05", c.number, "P01", "甲公司", "30", "jgs", "随便写", "李四",
             "OTHER", c.kind);
    data::Rows r = rows(c.number);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0]["comments"], c.comment);
    EXPECT_EQ(r[0]["paylistnumber"], c.number);
    EXPECT_EQ(r[0]["operdate"], "2024-03-05");
    EXPECT_EQ(r[0]["providernumber"], "P01");
    EXPECT_EQ(r[0]["providername"], "甲公司");
    EXPECT_EQ(r[0]["totalprice"], "30");
    EXPECT_EQ(r[0]["modidate"], "2024-03-01");  // the start-up date, not the document's
    EXPECT_EQ(r[0]["TreasurerPeriod"], "2024年03月");
    EXPECT_EQ(r[0]["pyjm"], "jgs");
    EXPECT_EQ(r[0]["xnote"], "李四");
    EXPECT_EQ(r[0]["operman"], "张三");
  }
}

TEST_F(WritePayTest, ModifiedDocumentReplacesItsRow) {
  // Saving RT5 again, even under the other kind of its pair, deletes the 10 row before writing 30,
  // so one row remains.
  document("RT5", "10", 1);
  document("RT5", "30", 3);
  data::Rows r = rows("RT5");
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0]["totalprice"], "30");
  EXPECT_EQ(r[0]["comments"], "采购退货");
}

TEST_F(WritePayTest, ZeroAmountLeavesNoRowAfterTheDelete) {
  for (const char* zero : {"0", "0.00", " 0 ", "-0"}) {
    SCOPED_TRACE(zero);
    // Written afresh each pass so every zero form starts with one row to delete.
    document("XS7", "-50", 4);
    ASSERT_EQ(rows("XS7").size(), 1u);
    document("XS7", zero, 6);
    EXPECT_TRUE(rows("XS7").empty());
  }
  // A double zero behaves like the zero texts: nothing is written.
  document("RK7", 0.0, 0);
  EXPECT_EQ(count(), 0);
  // Thousands separators: "0,500" is five hundred, not zero.
  document("RK8", "0,500", 0);
  ASSERT_EQ(rows("RK8").size(), 1u);
  EXPECT_EQ(rows("RK8")[0]["totalprice"], "0500");  // stored without the separator, as sums read it
}

TEST_F(WritePayTest, NumbersAreWrittenInPlainForm) {
  document("XS8", -80, 4);
  // The double sum is not exactly -0.3, yet it is stored in its shortest form.
  document("XS9", -0.1 - 0.2, 4);
  EXPECT_EQ(rows("XS8")[0]["totalprice"], "-80");
  EXPECT_EQ(rows("XS9")[0]["totalprice"], "-0.3");
  document("RK9", "12.50", 0);  // a typed text keeps its digits
  EXPECT_EQ(rows("RK9")[0]["totalprice"], "12.50");
  document("RK8", " 1,234.50 ", 0);  // but not its separators: the balances sum the number
  EXPECT_EQ(rows("RK8")[0]["totalprice"], "1234.50");
}

TEST_F(WritePayTest, NewWriteOffKeepsCallerCommentAndSettledDocumentEvenAtZero) {
  // Write-off kinds store the amount text as given even when it is zero, unlike document kinds.
  WritePay(*db_, ctx_, "2024-03-06", "SK1", "C01", "乙药房", "0.00", "yyf", "收回欠款", "王五", "XS1", 22);
  WritePay(*db_, ctx_, "2024-03-06", "FK1", "P01", "甲公司", "100.00", "jgs", "付款", "王五", "", 23);
  WritePay(*db_, ctx_, "2024-03-06", "FK1", "P01", "甲公司", "20.00", "jgs", "再付", "王五", "", 23);
  data::Rows sk = rows("SK1");
  ASSERT_EQ(sk.size(), 1u);
  EXPECT_EQ(sk[0]["totalprice"], "0.00");
  EXPECT_EQ(sk[0]["comments"], "收回欠款");
  EXPECT_EQ(sk[0]["paylistnumber"], "XS1");
  EXPECT_EQ(rows("FK1").size(), 2u);  // a new write-off deletes nothing
}

// Books that already hold a write-off number twice: the change replaces the
// row it loaded and keeps the other.
TEST_F(WritePayTest, ModifiedWriteOffReplacesOnlyTheRowItLoaded) {
  WritePay(*db_, ctx_, "2024-03-06", "SK2", "C01", "乙药房", "-50.00", "yyf", "旧", "王五", "XS1", 22);
  // Id of the first SK2 row, passed below as the row the change loaded.
  const long long loaded = db_->lastInsertId();
  WritePay(*db_, ctx_, "2024-03-06", "SK2", "C01", "乙药房", "-20.00", "yyf", "旧二", "王五", "XS1", 22);
  document("XS1", "-10", 4);
  // Kind 33 with that id deletes only the loaded row; the new row sorts after 旧二 by its higher id.
  WritePay(*db_, ctx_, "2024-03-07", "SK2", "C01", "乙药房", "0.00", "yyf", "改", "王五", "XS3", 33, loaded);
  data::Rows sk = rows("SK2");
  ASSERT_EQ(sk.size(), 2u);
  EXPECT_EQ(sk[0]["comments"], "旧二");
  EXPECT_EQ(sk[0]["totalprice"], "-20.00");
  EXPECT_EQ(sk[1]["comments"], "改");
  EXPECT_EQ(sk[1]["paylistnumber"], "XS3");
  EXPECT_EQ(sk[1]["totalprice"], "0.00");
  EXPECT_EQ(rows("XS1").size(), 1u);  // the settled document's own row is untouched
}

TEST_F(WritePayTest, OtherKindsNeitherWriteNorDelete) {
  document("DB1", "30", 0);
  // For these kinds DB1 keeps its 30 and DB2 is never written, so one row remains.
  for (int kind : {60, 61, 8, 11, -1}) {
    SCOPED_TRACE(kind);
    document("DB1", "40", kind);
    document("DB2", "40", kind);
  }
  EXPECT_EQ(count(), 1);
  EXPECT_EQ(rows("DB1")[0]["totalprice"], "30");
}

TEST_F(WritePayTest, ApostrophesAreWrittenIntact) {
  WritePay(*db_, ctx_, "2024-03-06", "FK3", "P'1", "O'Neil's", "5", "o'", "it's paid", "D'Arcy", "", 23);
  data::Rows r = rows("FK3");
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0]["providername"], "O'Neil's");
  EXPECT_EQ(r[0]["comments"], "it's paid");
  EXPECT_EQ(r[0]["xnote"], "D'Arcy");
}

TEST_F(WritePayTest, AmountThatIsNoNumberIsRefusedBeforeAnyDelete) {
  document("RK4", "30", 0);
  // An empty text and 3O, with a letter O, are not numbers; the throw comes before RK4's row is
  // touched.
  EXPECT_THROW(document("RK4", "", 2), std::invalid_argument);
  EXPECT_THROW(document("RK4", "3O", 2), std::invalid_argument);
  EXPECT_EQ(rows("RK4").size(), 1u);
}

TEST_F(WritePayTest, StandsOrFallsWithTheCallersTransaction) {
  document("XS5", "-50", 4);
  {
    data::Transaction tx(*db_);
    // A ledger row in the same transaction shows that the rollback covers the instore table too.
    testsupport::LedgerRow("XS5").write(*db_);
    document("XS5", "-70", 6);
    EXPECT_EQ(rows("XS5")[0]["totalprice"], "-70");
    // the save fails later: no commit
  }
  data::Rows r = rows("XS5");
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0]["totalprice"], "-50");
  EXPECT_EQ(db_->scalar("select count(*) from instore"), "0");

  {
    data::Transaction tx(*db_);
    document("XS5", "-90", 6);
    tx.commit();
  }
  EXPECT_EQ(rows("XS5")[0]["totalprice"], "-90");
}

TEST_F(WritePayTest, FailedInsertKeepsTheEarlierRow) {
  document("RK6", "30", 0);
  // A trigger stands in for a database that refuses the insert.
  testsupport::RefuseWrites(*db_, "insert", "pay", "disk full", "new.totalprice = '99'");
  // The insert fails after the 30 row was deleted; that delete is undone with it, so the row
  // survives.
  EXPECT_THROW(document("RK6", "99", 2), data::DbError);
  data::Rows r = rows("RK6");
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0]["totalprice"], "30");
}

}  // namespace
