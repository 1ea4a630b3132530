// Posting a stock document: the rows per kind with their signs and costs,
// numbering, the last purchase price, the log and payment rows, what a
// modification carries over, and a failed posting that leaves nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sharedlog.h"
#include "ledger/posting.h"
#include "support/fault.h"
#include "support/temp_db.h"

namespace {

using ledger::DocumentPosting;
using ledger::PostingLine;
using Strings = std::vector<std::string>;

// Seeds one goods item 1001, one supplier 001 and one customer 101. The SharedContext is fixed to
// one operator, day and period so that numbers and log rows are predictable.
class Posting : public testsupport::DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    ctx_.OperName = "管理员";
    ctx_.TodayText = "2009-12-15";
    ctx_.CurPeriod = "2009年12月";
    // Now is a fixed clock, so any time written during posting is the same on every run.
    ctx_.Now = [] { return std::string("2009-12-15 10:00:00"); };
    db_->exec(
        "insert into frug (frugnumber,pyjm,frugname,frugtype,jx,barcode,bigclass,medicalinsurance,prescription,"
        "newinprice) values ('1001','amxl','阿莫西林','西药','片剂','6901001','国产商品','是','非处方药','9')");
    db_->exec("insert into provider (providernumber,pyjm,providername) values ('001','hyyy','华阳医药')");
    db_->exec("insert into customer (providernumber,pyjm,providername) values ('101','zxyd','中心药店')");
  }

  // Builds a line for goods 1001 with the batch, quantity, price and amount varied. Every other
  // cell is fixed, including warehouse 主仓 and place A1.
  static PostingLine line(const std::string& batch, const std::string& quantity, const std::string& price,
                          const std::string& amount) {
    return {"1001", "阿莫西林", "10片", "本地药厂", "盒", batch, "2011-06-30", quantity, price, amount,
            "国药准字1001", "主仓", "A1"};
  }
  // A purchase receipt (kind 0, prefix RK) with two B1 lines: 10 at 10.00 and 10 at 13.00. 100 of
  // 230.00 is settled. The other builders start from this one.
  static DocumentPosting receipt() {
    DocumentPosting d;
    d.kind = 0;
    d.prefix = "RK";
    d.purchaseReceipt = true;
    d.today = "2009-12-15";
    d.period = "2009年12月";
    d.operdate = "2009-12-15";
    d.balancetype = "结算部分金额";
    d.paymoney = "230.00";
    d.balancemoney = "100";
    d.operman = "管理员";
    d.storeupman = "张三";
    d.providername = "华阳医药";
    d.providernumber = "001";
    d.makebill = "开票";
    d.priceselect = "预售价一";
    // reserve1 contains a quote, and the stored row must show it exactly as typed.
    d.reserve1 = "DF'01";
    d.logTitle = "采购入库单";
    d.logAction = "增加";
    d.lines = {line("B1", "10", "10.00", "100.00"), line("B1", "10", "13.00", "130.00")};
    return d;
  }
  // A sale (kind 4, prefix XS) to customer 101 of 3 from batch B1 at 15.00, paid fully in cash. It
  // needs a receipt posted first to have a cost.
  static DocumentPosting sale() {
    DocumentPosting d = receipt();
    d.kind = 4;
    d.prefix = "XS";
    d.salesSide = true;
    d.purchaseReceipt = false;
    d.customers = true;
    d.balancetype = "全部现款结清";
    d.paymoney = "45.00";
    d.balancemoney = "45.00";
    d.providername = "中心药店";
    d.providernumber = "101";
    d.reserve1 = "";
    d.logTitle = "销售出库单";
    d.lines = {line("B1", "3", "15.00", "45.00")};
    return d;
  }

  // Returns the given columns of the index-th instore row of one list, in id order. The index must
  // exist among that list's rows.
  Strings row(const std::string& list, int index, const char* columns) {
    const auto rows = db_->query(std::string("select ") + columns + " from instore where listnumber=? order by id", {list});
    Strings out;
    for (std::size_t i = 0; i < rows[index].size(); ++i) out.push_back(rows[index].at(i));
    return out;
  }
  // Every row of every table, for comparing whole databases.
  std::string dump() {
    std::string out;
    // Tables are found by name in sqlite_master, and every row is appended in rowid order with
    // NULL shown as <null>. Two dumps therefore differ whenever any stored value differs.
    for (const auto& t : db_->query("select name from sqlite_master where type='table' order by name")) {
      for (const auto& r : db_->query("select * from \"" + t.at(0) + "\" order by rowid")) {
        out += t.at(0) + ":";
        for (std::size_t i = 0; i < r.size(); ++i) out += (r.isNull(i) ? "<null>" : r.at(i)) + "|";
        out += "\n";
      }
    }
    return out;
  }

  app::SharedContext ctx_;
};

TEST_F(Posting, AReceiptIsNumberedWrittenAsTypedAndSetsTheLastPurchasePrice) {
  const auto posted = ledger::PostDocument(*db_, ctx_, receipt());
  EXPECT_EQ(posted.listNumber, "RK200912150001");
  EXPECT_TRUE(posted.logged);
  // Cells not taken from the lines come from other tables: pyjm, barcode, type and classes from
  // frug, and providerpyjm from provider. Costing and commonname are empty for a receipt. row()
  // reads NULL as empty text, which is why reserve2 is checked separately.
  EXPECT_EQ(row("RK200912150001", 0,
                "frugnumber,pyjm,quantity,price,totalprice,barcode,commonname,paymoney,balancemoney,providerpyjm,"
                "frugtype,costing,jx,bigclass,medicalinsurance,prescription,reserve1,reserve2"),
            (Strings{"1001", "amxl", "10", "10.00", "100.00", "6901001", "", "230.00", "100", "hyyy", "西药", "", "片剂",
                     "国产商品", "是", "非处方药", "DF'01", ""}));
  EXPECT_TRUE(db_->first("select reserve2 from instore")->isNull(0));
  // Two lines of the same goods leave the price of the last.
  EXPECT_EQ(db_->scalar("select newinprice from frug where frugnumber='1001'"), "13.00");
  // The payment row records the settled 100 (balancemoney), not the 230.00 paymoney. It links back
  // to the receipt number and carries the storeupman in xnote.
  EXPECT_EQ(db_->scalar("select comments||'|'||totalprice||'|'||paylistnumber||'|'||xnote||'|'||pyjm from pay"),
            "采购付款|100|RK200912150001|张三|hyyy");
  const auto log = db_->first("select OperModu,OperContent,OldData,xNote from Log");
  EXPECT_EQ((Strings{log->at(0), log->at(1), log->at(2), log->at(3)}), (Strings{"采购入库单", "增加", "", "Instore"}));
  // The second receipt of the same day continues the sequence.
  EXPECT_EQ(ledger::PostDocument(*db_, ctx_, receipt()).listNumber, "RK200912150002");
}

TEST_F(Posting, ASaleIsStoredNegatedWithTheBatchsAverageCost) {
  ledger::PostDocument(*db_, ctx_, receipt());  // 10 at 10.00 and 10 at 13.00: average 11.50
  const auto posted = ledger::PostDocument(*db_, ctx_, sale());
  EXPECT_EQ(posted.listNumber, "XS200912150001");
  // Quantity and money columns are stored negated. Costing is 3 × 11.50 = 34.5, from the batch's
  // average purchase price. providerpyjm comes from the customer table.
  EXPECT_EQ(row(posted.listNumber, 0, "quantity,price,totalprice,paymoney,balancemoney,costing,providerpyjm"),
            (Strings{"-3", "15.00", "-45", "-45", "-45", "34.5", "zxyd"}));
  EXPECT_EQ(db_->scalar("select comments||'|'||totalprice from pay where listnumber=?", {posted.listNumber}),
            "销售收款|-45");
  // A sale leaves the last purchase price alone.
  EXPECT_EQ(db_->scalar("select newinprice from frug"), "13.00");
}

TEST_F(Posting, ASalesReturnStoresAPositiveQuantityAndANegativeCost) {
  ledger::PostDocument(*db_, ctx_, receipt());
  DocumentPosting back = sale();
  back.kind = 5;
  back.prefix = "XT";
  back.paymoney = "-30.00";
  back.balancemoney = "0.00";
  back.lines = {line("B1", "-2", "15.00", "-30.00")};
  const auto posted = ledger::PostDocument(*db_, ctx_, back);
  // The return of -2 is stored as +2 with totals of 30. Its costing is -(2 × 11.50) = -23.
  EXPECT_EQ(row(posted.listNumber, 0, "quantity,totalprice,paymoney,costing"), (Strings{"2", "30", "30", "-23"}));
  // Nothing settled: no payment row.
  EXPECT_EQ(db_->scalar("select count(*) from pay where listnumber=?", {posted.listNumber}), "0");
  // A batch with no purchase rows in the period costs 0.
  back.lines = {line("NEW", "-1", "15.00", "-15.00")};
  EXPECT_EQ(row(ledger::PostDocument(*db_, ctx_, back).listNumber, 0, "costing"), Strings{"0"});
}

// Kind 2 with keepNumber rewrites an existing document's rows under the same number instead of
// drawing a new one.
TEST_F(Posting, AModificationKeepsItsNumberAndWhatTheLinesDoNotShow) {
  const std::string number = ledger::PostDocument(*db_, ctx_, receipt()).listNumber;
  // The acceptance fields are written outside posting, so the rewritten line can only have them if
  // posting carries them over.
  db_->exec(
      "update instore set qualitycondition='合格',checkresult='合格',checkdate='2009-12-16',checkman='王验' "
      "where listnumber=?",
      {number});
  // A later receipt of the same goods at 20.00.
  DocumentPosting later = receipt();
  later.lines = {line("B2", "1", "20.00", "20.00")};
  later.today = "2009-12-16";
  // Posted on a later day, so the last purchase price of 1001 becomes 20.00 before the earlier
  // receipt is modified.
  ledger::PostDocument(*db_, ctx_, later);
  ASSERT_EQ(db_->scalar("select newinprice from frug"), "20.00");

  DocumentPosting again = receipt();
  again.kind = 2;
  again.keepNumber = number;
  again.logAction = "修改";
  // The first line is kept (the record follows it), the second is deleted.
  again.lines = {line("B1", "10", "11.00", "110.00")};
  // sourceRow ties the line to the id of the stored row it was loaded from. This is how the
  // acceptance fields follow the line.
  again.lines[0].sourceRow = std::stoll(row(number, 0, "id")[0]);
  const auto posted = ledger::PostDocument(*db_, ctx_, again);
  EXPECT_EQ(posted.listNumber, number);
  EXPECT_EQ(db_->scalar("select count(*) from instore where listnumber=?", {number}), "1");
  EXPECT_EQ(row(number, 0, "price,qualitycondition,checkresult,checkdate,checkman"),
            (Strings{"11.00", "合格", "合格", "2009-12-16", "王验"}));
  EXPECT_EQ(db_->scalar("select newinprice from frug"), "20.00");  // the later receipt's price stays
  EXPECT_TRUE(posted.logged);
  EXPECT_EQ(db_->scalar("select OperContent from Log order by id desc limit 1"), "修改");
  // Saved again unchanged: the images are equal and no log row is written.
  const std::string logs = db_->scalar("select count(*) from Log");
  // The id is read again from the rows as they now stand before the same content is saved once
  // more.
  again.lines[0].sourceRow = std::stoll(row(number, 0, "id")[0]);
  EXPECT_FALSE(ledger::PostDocument(*db_, ctx_, again).logged);
  EXPECT_EQ(db_->scalar("select count(*) from Log"), logs);
}

// A line keeps the record of the row it was loaded from while it still holds
// that row's goods and batch; a line typed anew has none.
TEST_F(Posting, AnAcceptanceRecordFollowsOnlyTheLineLoadedFromItsRow) {
  const std::string number = ledger::PostDocument(*db_, ctx_, receipt()).listNumber;
  const auto id = [&](int index) { return std::stoll(row(number, index, "id")[0]); };
  const std::int64_t first = id(0), second = id(1);
  const char* accept = "update instore set qualitycondition=?,checkresult=?,checkdate=?,checkman=? where id=?";
  db_->exec(accept, {"合格", "合格", "2009-12-16", "王验", first});
  db_->exec(accept, {"不合格", "不合格", "2009-12-17", "李验", second});
  DocumentPosting again = receipt();
  again.kind = 2;
  again.keepNumber = number;
  again.lines = {line("B1", "1", "10.00", "10.00"), line("B2", "1", "10.00", "10.00"),
                 line("B1", "1", "10.00", "10.00")};
  again.lines[0].sourceRow = second;  // lines reordered: the refused line comes first
  again.lines[1].sourceRow = first;   // the accepted line given another batch
  ledger::PostDocument(*db_, ctx_, again);
  const char* columns = "batchnumber,ifnull(checkresult,''),ifnull(checkman,'')";
  EXPECT_EQ(row(number, 0, columns), (Strings{"B1", "不合格", "李验"}));
  EXPECT_EQ(row(number, 1, columns), (Strings{"B2", "", ""}));
  EXPECT_EQ(row(number, 2, columns), (Strings{"B1", "", ""}));
}

TEST_F(Posting, AModifiedSaleKeepsItsGiftMark) {
  ledger::PostDocument(*db_, ctx_, receipt());
  const std::string number = ledger::PostDocument(*db_, ctx_, sale()).listNumber;
  // reserve2 is set by hand. The modified lines carry no reserve2, yet both new rows must keep it.
  db_->exec("update instore set reserve2='ZP200912150001' where listnumber=?", {number});
  DocumentPosting again = sale();
  again.kind = 6;
  again.keepNumber = number;
  // Kind 6 modifies a sale.
  again.lines = {line("B1", "2", "15.00", "30.00"), line("B1", "1", "15.00", "15.00")};
  ledger::PostDocument(*db_, ctx_, again);
  EXPECT_EQ(db_->scalar("select count(*) from instore where listnumber=? and reserve2='ZP200912150001'", {number}),
            "2");
}

TEST_F(Posting, AFailureAtTheLastStatementLeavesTheDatabaseAsItWas) {
  const std::string number = ledger::PostDocument(*db_, ctx_, receipt()).listNumber;
  // From here on, every insert into pay fails with "pay refused". Both postings below settle money
  // and so write a pay row.
  testsupport::RefuseWrites(*db_, "insert", "pay", "pay refused");
  const std::string before = dump();
  DocumentPosting again = receipt();
  again.kind = 2;
  again.keepNumber = number;
  again.lines = {line("B1", "1", "1.00", "1.00")};
  // The modification would replace the document's rows. The dump comparison shows that none of
  // that remains, and neither does any number or log row from the failed receipt.
  EXPECT_THROW(ledger::PostDocument(*db_, ctx_, again), data::DbError);
  EXPECT_THROW(ledger::PostDocument(*db_, ctx_, receipt()), data::DbError);
  EXPECT_EQ(dump(), before);
}

}  // namespace
