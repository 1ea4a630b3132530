/*
 * Checks the log helpers. GetRecordText and GetListText turn one row, or all rows of a document,
 * into a text of "column:value|" pairs. WriteLog stores a before and an after text with the
 * operator and the time taken from a SharedContext. The context's clock is fixed, so OperTime is
 * known in advance, and logRows reads Log back in id order. The image tests set what the pairs
 * look like, and the WriteLog tests set when two images count as a change worth a row.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/sharedlog.h"
#include "data/db.h"
#include "support/ledger_rows.h"
#include "support/temp_db.h"

namespace {

using app::GetListText;
using app::GetRecordText;
using app::SharedContext;
using app::WriteLog;

class SharedLogTest : public testsupport::DbTest {
 protected:
  // The operator name comes first and the clock callable last. Every row written with this context
  // gets OperTime "2024-03-02 08:05:09".
  SharedContext ctx_{"张三", "2024-03-01", "2024年03月", [] { return std::string("2024-03-02 08:05:09"); }};

  data::Rows logRows() { return db_->query("select * from Log order by id"); }
};

// In the keyed form the table's first column, here id, is left out of the image. A key value with
// no matching row gives "".
TEST_F(SharedLogTest, KeyedImageLeavesOutRowKey) {
  db_->exec("create table t (id INTEGER PRIMARY KEY, name TEXT, tele TEXT)");
  db_->exec("insert into t values (7, '甲', '123')");
  EXPECT_EQ(GetRecordText(*db_, "t", "Id", 7), "name:甲|tele:123|");
  EXPECT_EQ(GetRecordText(*db_, "t", "Id", 8), "");
}

// Table and key are passed in other letter case, yet the columns appear in declared order and
// declared case. "0012" keeps its leading zeros, NULL shows as empty and 12.5 as "12.5". ':' and
// '|' inside a value are written as they are.
TEST_F(SharedLogTest, ImageNamesColumnsAsDeclaredAndShowsValuesUnchanged) {
  db_->exec("insert into Provider (providernumber, providername, liaiaddr, liaitele) values (?,?,?,?)",
            {"0012", "O'Neil:药|房", nullptr, 12.5});
  std::string image = GetRecordText(*db_, "PROVIDER", "ID", 1);
  EXPECT_EQ(image,
            "providernumber:0012|pyjm:|providername:O'Neil:药|房|liaiaddr:|liaiman:|liaitele:12.5|");
}

// When the key matches several rows, only the first row is imaged. The key column grp stays in,
// because only the first declared column (id) is dropped.
TEST_F(SharedLogTest, KeyMatchingSeveralRowsImagesTheFirst) {
  db_->exec("create table k (id INTEGER PRIMARY KEY, grp INTEGER, v TEXT)");
  db_->exec("insert into k values (1, 5, 'a')");
  db_->exec("insert into k values (2, 5, 'b')");
  EXPECT_EQ(GetRecordText(*db_, "k", "grp", 5), "grp:5|v:a|");
}

// An empty key name with value 0 images the table's single row with every column. Keying by rowid
// drops the first column, UserName. Once the table is empty, the one-row form gives "".
TEST_F(SharedLogTest, OneRowFormKeepsFirstColumnKeyedFormDropsIt) {
  db_->exec("insert into Unit (UserName, UnitName, LiaiTele) values ('用户', '本店', '555')");
  EXPECT_EQ(GetRecordText(*db_, "Unit", "", 0),
            "UserName:用户|UnitName:本店|LiaiAddr:|PostCode:|LiaiTele:555|reserve1:|reserve2:|reserve3:|");
  EXPECT_EQ(GetRecordText(*db_, "Unit", "rowid", 1),
            "UnitName:本店|LiaiAddr:|PostCode:|LiaiTele:555|reserve1:|reserve2:|reserve3:|");
  db_->exec("delete from Unit");
  EXPECT_EQ(GetRecordText(*db_, "Unit", "", 0), "");
}

// PassWord sits between WorkLevel and WorkNote in the table but is missing from the image, and the
// first column Id is dropped as in any keyed form.
TEST_F(SharedLogTest, OperatorImageNeverHoldsThePassword) {
  db_->exec("insert into OperMan (WorkNumber, Name, PassWord, OperRight) values ('1111', '管理员', 'hash$secret', '1')");
  std::string image = GetRecordText(*db_, "OperMan", "Id", 1);
  EXPECT_EQ(image, "WorkNumber:1111|Name:管理员|Tele:|WorkLevel:|WorkNote:|OperRight:1|");
  EXPECT_EQ(image.find("secret"), std::string::npos);
}

// Every row of XS1 is imaged in insertion order. Each row image ends in "|", and the next one
// follows straight after it. Rows of XS2 and the id column stay out, and a document with no rows
// gives "".
TEST_F(SharedLogTest, DocumentImageJoinsItsRowsInWrittenOrder) {
  for (const char* name : {"片剂", "胶囊"}) testsupport::LedgerRow("XS1").set("FrugName", name).write(*db_);
  testsupport::LedgerRow("XS2").set("FrugName", "其他").write(*db_);
  std::string image = GetListText(*db_, "instore", "XS1");
  std::string first = "ListNumber:XS1|FrugNumber:|PyJm:|FrugName:片剂|";
  std::string second = "ListNumber:XS1|FrugNumber:|PyJm:|FrugName:胶囊|";
  ASSERT_EQ(image.find(first), 0u);
  std::size_t at = image.find(second);
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(image.substr(at - 1, 1), "|");  // the second row follows with no separator
  EXPECT_EQ(image.find("其他"), std::string::npos);
  EXPECT_EQ(image.find("id:"), std::string::npos);
  EXPECT_EQ(GetListText(*db_, "instore", "XS9"), "");
}

// A table or key name that is not a plain identifier raises invalid_argument, and so does an empty
// key with a non-zero value. A well-formed name of a missing table reaches the database and fails
// there with DbError.
TEST_F(SharedLogTest, NamesThatAreNotIdentifiersAreRefused) {
  EXPECT_THROW(GetRecordText(*db_, "Provider; drop table Log", "Id", 1), std::invalid_argument);
  EXPECT_THROW(GetRecordText(*db_, "Provider", "Id = 1 or 1", 1), std::invalid_argument);
  EXPECT_THROW(GetRecordText(*db_, "Provider", "", 3), std::invalid_argument);
  EXPECT_THROW(GetListText(*db_, "", "XS1"), std::invalid_argument);
  EXPECT_THROW(GetRecordText(*db_, "NoSuchTable", "Id", 1), data::DbError);
}

// The two images are passed as the caller's strings and are trimmed in place before they are
// stored. The operator comes from the context, the time from its clock, and the last argument ends
// up in xNote.
TEST_F(SharedLogTest, WritesOneRowWithOperatorAndClock) {
  std::string before = "  name:甲|  ";
  std::string after = " name:乙| ";
  EXPECT_TRUE(WriteLog(*db_, ctx_, "供应商基本信息设置", "修改", before, after, "Provider"));
  EXPECT_EQ(before, "name:甲|");  // the caller's images come back trimmed
  EXPECT_EQ(after, "name:乙|");
  data::Rows rows = logRows();
  ASSERT_EQ(rows.size(), 1u);
  const data::Row& r = rows[0];
  EXPECT_EQ(r["OperModu"], "供应商基本信息设置");
  EXPECT_EQ(r["OperMan"], "张三");
  EXPECT_EQ(r["OperTime"], "2024-03-02 08:05:09");
  EXPECT_EQ(r["OperContent"], "修改");
  EXPECT_EQ(r["OldData"], "name:甲|");
  EXPECT_EQ(r["NewData"], "name:乙|");
  EXPECT_EQ(r["xNote"], "Provider");
}

// A row is written unless the trimmed images are exactly equal, so two empty images still write
// one. The comparison keeps letter case.
TEST_F(SharedLogTest, WhichImagePairsWriteARow) {
  struct Case {
    const char* before;
    const char* after;
    bool written;
  } cases[] = {
      {"", "", true},                       // 进入系统 and the like
      {"", "name:甲|", true},               // an addition
      {"name:甲|", "", true},               // a deletion
      {"name:甲|", "name:乙|", true},       // a change
      {"name:甲|", "name:甲|", false},      // nothing changed
      {"  name:甲|", "name:甲|   ", false}, // equal once trimmed
      {"name:甲|", "NAME:甲|", true},       // the comparison is exact
  };
  // The running total is checked after each case, so a row written wrongly shows up at that very
  // case.
  int expected = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " -> " + c.after);
    EXPECT_EQ(WriteLog(*db_, ctx_, "客户信息设置", "修改", c.before, c.after, "Customer"), c.written);
    expected += c.written;
    EXPECT_EQ(db_->scalar("select count(*) from Log"), std::to_string(expected));
  }
}

// Apostrophes in both the image and the module name arrive in Log unchanged.
TEST_F(SharedLogTest, ApostrophesAreLoggedIntact) {
  std::string before = "providername:O'Neil's|";
  std::string after;
  WriteLog(*db_, ctx_, "供应商'设置", "删除", before, after, "Provider");
  data::Rows rows = logRows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]["OldData"], "providername:O'Neil's|");
  EXPECT_EQ(rows[0]["OperModu"], "供应商'设置");
}

// Without a clock, NowText takes the system time. Only the length of 19 and the separators at
// positions 4, 10 and 13 are checked, in the form yyyy-mm-dd hh:mm:ss.
TEST_F(SharedLogTest, ClockDefaultsToSystemTime) {
  SharedContext plain{"张三", "", "", {}};
  std::string now = app::NowText(plain);
  ASSERT_EQ(now.size(), 19u);
  EXPECT_EQ(now[4], '-');
  EXPECT_EQ(now[10], ' ');
  EXPECT_EQ(now[13], ':');
}

// The comparison with the context's operator name is exact: letter case and outer spaces both
// count, and an empty name does not match.
TEST_F(SharedLogTest, LoginOperatorMatchesExactly) {
  SharedContext ctx{"Admin", "", "", {}};
  EXPECT_TRUE(app::IsLoginOperator(ctx, "Admin"));
  EXPECT_FALSE(app::IsLoginOperator(ctx, "admin"));
  EXPECT_FALSE(app::IsLoginOperator(ctx, " Admin"));
  EXPECT_FALSE(app::IsLoginOperator(ctx, "Admin "));
  EXPECT_FALSE(app::IsLoginOperator(ctx, ""));
}

}  // namespace
