// The declared tables: column order and spelling (record images depend on
// them), text kept as written, case-blind comparison, indexes, re-running.
#include <gtest/gtest.h>

#include <string>

#include "data/db.h"
#include "data/schema.h"

namespace {

// Returns the table's column names joined by commas, in declared order (ordered by cid), e.g.
// "id,Name" for a table declared (id, Name); a table with no reported columns gives "".
std::string columnsOf(data::DbConn& db, const std::string& table) {
  std::string out;
  for (const auto& row : db.query("select name from pragma_table_info(?) order by cid", {table}))
    out += (out.empty() ? "" : ",") + row.at(0);
  return out;
}

TEST(Schema, ImagedTablesDeclareColumnsInOrderWithTheirLetterCase) {
  auto db = data::DbConn::memory();
  // Each expected string is compared exactly, so a renamed, reordered or re-cased column fails
  // here even where SQL itself would not notice.
  const struct { const char* table; const char* columns; } cases[] = {
      {"Seller", "id,WorkNumber,Name,Tele,WorkLevel,PyJm,WorkNote"},
      {"Unit", "UserName,UnitName,LiaiAddr,PostCode,LiaiTele,reserve1,reserve2,reserve3"},
      {"OperMan", "id,WorkNumber,Name,Tele,WorkLevel,PassWord,WorkNote,OperRight"},
      {"Log", "id,OperModu,OperMan,OperTime,OperContent,OldData,NewData,xNote"},
      {"pay", "id,operdate,listnumber,comments,providernumber,providername,totalprice,modidate,"
              "TreasurerPeriod,pyjm,xnote,paylistnumber,operman"},
      {"instore",
       "id,ListNumber,FrugNumber,PyJm,FrugName,Specification,Factory,FrugUnit,BatchNumber,InDate,"
       "Quantity,Price,TotalPrice,BarCode,CommonName,OperDate,BalanceType,PayMoney,BalanceMoney,"
       "OperMan,StoreUpMan,ProviderName,ProviderNumber,ProviderPyJm,TreasurerPeriod,FrugType,"
       "Costing,Jx,BigClass,MedicalInsurance,Prescription,MakeBill,PriceSelect,ConfirmNumber,"
       "StockName,StockCard,reserve1,AddDesReason,reserve2,QualityCondition,CheckResult,"
       "CheckDate,CheckMan,PieceNumber"},
      {"TreasurerPeriod", "treasurerperiod,flag"},
  };
  for (const auto& c : cases) EXPECT_EQ(columnsOf(*db, c.table), c.columns) << c.table;
}

// Text stays as written: "0012" and "12.50" come back unchanged rather than as 12 and 12.5. Yet
// the list number matches "RK…" against the stored "rk…", and "VITAMIN C" matches "Vitamin c".
TEST(Schema, TextComesBackAsWrittenAndComparesWithoutLetterCase) {
  auto db = data::DbConn::memory();
  db->exec("insert into instore (listnumber,quantity,price,frugname) values(?,?,?,?)",
           {"rk200701010001", "0012", "12.50", "Vitamin c"});
  auto row = db->first("select quantity,price from instore where listnumber=?", {"RK200701010001"});
  ASSERT_TRUE(row);
  EXPECT_EQ((*row)["quantity"], "0012");
  EXPECT_EQ((*row)["price"], "12.50");
  EXPECT_EQ(db->scalar("select count(*) from instore where frugname=?", {"VITAMIN C"}), "1");
  // Numeric reads still work on the text through an explicit cast.
  EXPECT_EQ(db->scalar("select sum(cast(quantity as real)) from instore"), "12");
}

// After ids 1 and 2 are given out and row 2 is deleted, the next insert must get 3, not take 2
// again as a plain max-plus-one rowid would.
TEST(Schema, IdsAreNeverReused) {
  auto db = data::DbConn::memory();
  db->exec("insert into pay (listnumber) values(?)", {"RK1"});
  db->exec("insert into pay (listnumber) values(?)", {"RK2"});
  db->exec("delete from pay where listnumber=?", {"RK2"});
  db->exec("insert into pay (listnumber) values(?)", {"RK3"});
  EXPECT_EQ(db->scalar("select id from pay where listnumber=?", {"RK3"}), "3");
}

TEST(Schema, CreatingAgainKeepsRowsAndMakesEveryIndexOnce) {
  auto db = data::DbConn::memory();
  // Names beginning "sqlite" are indexes the database makes by itself, so only declared indexes
  // are counted.
  const char* countIndexes = "select count(*) from sqlite_master where type='index' and name not like 'sqlite%'";
  const std::string before = db->scalar(countIndexes);
  db->exec("insert into initflag (flag) values(?)", {"1"});
  // Runs the table creation a second time on a database that already holds the tables and a row.
  data::schema::createAll(*db);
  EXPECT_EQ(db->scalar("select count(*) from initflag where flag=1"), "1");
  EXPECT_EQ(db->scalar(countIndexes), before);
  // instore 11, Frug 4, Customer 3, Provider 3, Log 2, pay 2, and those of later tables.
  EXPECT_GE(std::stoi(before), 25);
  // Checks that the index is attached to the instore table.
  EXPECT_EQ(db->scalar("select tbl_name from sqlite_master where name=?", {"instore_reserve2"}),
            "instore");
}

}  // namespace
