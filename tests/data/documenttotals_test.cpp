// The documents' totals kept beside the ledger: after every kind of write to
// instore they hold exactly what grouping the lines gives, and a database of
// an earlier version gets them, filled from its lines, at its next open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/db.h"
#include "data/documenttotals.h"
#include "support/temp_db.h"

namespace {

using Table = std::vector<std::vector<std::string>>;

// One document line; the columns a test leaves out stay NULL.
struct Line {
  const char* list;
  const char* man;
  const char* pay;
  const char* costing;
  const char* makebill = "开票";
  const char* date = "2009-12-01";
};

class DocumentTotalsTest : public testsupport::DbTest {
 protected:
  data::DbConn& db() { return *db_; }

  // The line alone, as a bulk load or an earlier version wrote it.
  std::int64_t insert(const Line& l) {
    db().exec(
        "insert into instore (ListNumber, OperDate, StoreUpMan, ProviderName, ProviderNumber, ProviderPyJm, "
        "PayMoney, BalanceMoney, BalanceType, OperMan, TreasurerPeriod, MakeBill, Costing, Quantity) "
        "values (?, ?, ?, '华北医药', '2001', 'hbyy', ?, '0', '全部欠款挂帐', '管理员', '2009年12月', ?, ?, '1')",
        {l.list, l.date, l.man ? data::Param(l.man) : data::Param(nullptr), l.pay, l.makebill,
         l.costing ? data::Param(l.costing) : data::Param(nullptr)});
    return db().lastInsertId();
  }
  // The line as the ledger's writers write it.
  std::int64_t add(const Line& l) {
    const std::int64_t id = insert(l);
    data::AddLineToDocumentTotals(db(), id, l.list);
    return id;
  }

  static Table rows(const data::Rows& result) {
    Table out;
    for (const auto& r : result) {
      std::vector<std::string> cells;
      for (std::size_t i = 0; i < r.size(); ++i) cells.push_back(r.isNull(i) ? "<null>" : r.at(i));
      out.push_back(cells);
    }
    return out;
  }

  // What the totals hold, and what grouping the lines of the kept kinds gives.
  Table kept() {
    return rows(db().query(
        "select Kind, ListNumber, OperDate, StoreUpMan, ProviderName, PayMoney, BalanceMoney, BalanceType, OperMan, "
        "TreasurerPeriod, MakeBill, ProviderNumber, ProviderPyJm, Lines, MaxId, Costing from DocumentTotals "
        "order by ListNumber, MakeBill, StoreUpMan"));
  }
  Table grouped() {
    return rows(db().query(
        "select upper(substr(ListNumber, 1, 2)), ListNumber, OperDate, StoreUpMan, ProviderName, PayMoney, "
        "BalanceMoney, BalanceType, OperMan, TreasurerPeriod, MakeBill, ProviderNumber, ProviderPyJm, count(*), "
        "max(id), sum(val(Costing)) from instore where ListNumber like 'X%' or ListNumber like 'R%' or "
        "ListNumber like 'DB%' or ListNumber like 'ZP%' group by ListNumber, OperDate, StoreUpMan, ProviderName, "
        "PayMoney, BalanceMoney, BalanceType, OperMan, TreasurerPeriod, MakeBill, ProviderNumber, ProviderPyJm "
        "order by ListNumber, MakeBill, StoreUpMan"));
  }

  void sample() {
    add({"XS200912010001", "张三", "-30", "12.5"});
    add({"XS200912010001", "张三", "-30", "7.25"});
    add({"XS200912010001", "李四", "-30", "1"});       // a second salesman on the document
    add({"XS200912010001", "张三", "-30", "2", "不开票"});  // a line not invoiced
    add({"xs200912010002", nullptr, "-5", nullptr});  // lower case, no salesman, no cost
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
  ASSERT_EQ(kept().size(), 8u);
  EXPECT_EQ(kept(), grouped());
  const Table firstSale = {{"XS", "XS200912010001", "2009-12-01", "张三", "华北医药", "-30", "0", "全部欠款挂帐",
                            "管理员", "2009年12月", "开票", "2001", "hbyy", "2", "2", "19.75"}};
  EXPECT_EQ(rows(db().query("select Kind, ListNumber, OperDate, StoreUpMan, ProviderName, PayMoney, BalanceMoney, "
                            "BalanceType, OperMan, TreasurerPeriod, MakeBill, ProviderNumber, ProviderPyJm, Lines, "
                            "MaxId, Costing from DocumentTotals where StoreUpMan = '张三' and MakeBill = '开票' "
                            "and Kind = 'XS'")),
            firstSale);

  // One line deleted, then the document's first line; a column of the key
  // and a cost changed, one line moved to another document; a column no
  // total reads changed; a line of a kind not kept changed into a sale.
  struct Step {
    const char* what;
    const char* sql;
  };
  const Step steps[] = {
      {"delete a line", "delete from instore where id = 2"},
      {"delete the highest line", "delete from instore where id = 4"},
      {"change a salesman", "update instore set StoreUpMan = '王五' where id = 3"},
      {"change a cost", "update instore set Costing = '0.1' where id = 1"},
      {"move to another document", "update instore set ListNumber = 'XS200912010009' where id = 6"},
      {"change another column", "update instore set Quantity = '2', BarCode = '69' where id = 1"},
      {"a loss becomes a sale", "update instore set ListNumber = 'XS200912010003' where ListNumber like 'YS%'"},
      {"a sale becomes a loss", "update instore set ListNumber = 'YS200912010002' where id = 8"},
      {"void a document", "delete from instore where ListNumber = 'XS200912010001'"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    db().exec(s.sql);
    EXPECT_EQ(kept(), grouped());
  }
  db().exec("delete from instore");
  EXPECT_TRUE(kept().empty());
}

TEST_F(DocumentTotalsTest, AnEarlierVersionsDatabaseGetsThemFilledAtItsNextOpen) {
  sample();
  const Table before = kept();
  // As an earlier version left the file: lines without totals.
  db().execSchema(
      "drop trigger instore_documenttotals_delete; drop trigger instore_documenttotals_update; "
      "drop table DocumentTotals;");
  insert({"XS200912020001", "张三", "-6", "6"});
  db_.reset();
  db_ = data::DbConn::open(dbFile());
  EXPECT_EQ(kept(), grouped());
  EXPECT_EQ(kept().size(), before.size() + 1);
  // And from then on its writers and triggers keep them.
  add({"XS200912020001", "张三", "-6", "1"});
  db().exec("delete from instore where id = 1");
  EXPECT_EQ(kept(), grouped());
}

TEST_F(DocumentTotalsTest, LinesLoadedInBulkAreCountedAtTheNextOpen) {
  for (const Line& l : {Line{"XS200912010001", "张三", "-30", "12.5"}, Line{"XS200912010001", "张三", "-30", "7.25"},
                        Line{"RK200912010001", "张三", "100", nullptr}, Line{"QC20091201", nullptr, nullptr, nullptr}})
    insert(l);
  ASSERT_TRUE(kept().empty());
  db_.reset();
  db_ = data::DbConn::open(dbFile());
  EXPECT_EQ(kept().size(), 2u);
  EXPECT_EQ(kept(), grouped());
}

}  // namespace
