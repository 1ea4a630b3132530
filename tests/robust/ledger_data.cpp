/*
 * Fills a test database with a generated stock ledger in one transaction, then reads back a text
 * digest of current-period stock and customer balances to compare before and after a crash or a
 * restore. FillLedger writes a few fixed reference rows, then for each goods item two batches,
 * each with one receipt of 1000 and 49 single-unit sales, all built through one LedgerRow
 * template. StockAndBalances reads only kPeriod rows, so goods placed in kLastPeriod never appear
 * in its text.
 */
#include "robust/ledger_data.h"

#include <algorithm>

#include "data/db.h"
#include "support/ledger_rows.h"

namespace robust {

int FillLedger(data::DbConn& db, int rows, int currentRows) {
  data::Transaction tx(db);
  db.execSchema(
      "insert into TreasurerPeriod (treasurerperiod, flag) values('200912', 1);"
      "insert into initflag(flag) values(2);"
      "insert into seller (WorkNumber, Name, pyjm) values('01','张三','zs');"
      "insert into customer (providernumber,pyjm,providername) values('101','jd','甲店');"
      "insert into customer (providernumber,pyjm,providername) values('102','yd','乙店');"
      "insert into chargetype (typenumber,typename,worknote) values('1','房租','')");
  // Each goods item writes 2 batches × (1 receipt + 49 sales) = 100 rows, so rows is rounded down
  // to hundreds with at least one item: 250 gives 2 items, 50 gives 1.
  const int goods = std::max(1, rows / 100);
  const int salesPerBatch = 49;
  int batches = 0, sale = 0;
  for (int g = 1; g <= goods; ++g) {
    const std::string number = std::to_string(100000 + g);
    // Items 1..currentRows/100 go to the current period: with currentRows 150 only item 1 does,
    // and the rest go to the month before.
    const bool current = g <= currentRows / 100;
    const char* period = current ? kPeriod : kLastPeriod;
    for (const char* batch : {"B1", "B2"}) {
      // The bool adds 1 only for current-period batches, so the result is 2 × min(goods,
      // currentRows/100).
      batches += current;
      // Prices cycle through 1..37, so totals differ between items.
      const double price = 1 + g % 37;
      // Captures the item's number, period and batch by reference; it is only called within this
      // iteration, while they hold.
      const auto line = [&](std::string listNumber) {
        return testsupport::LedgerRow(std::move(listNumber), period)
            .goods(number, "药品" + number)
            .set("PyJm", "yp" + number)
            .set("FrugUnit", "盒")
            .batch(batch)
            .indate("2011-06-30")
            .set("StockName", "主库")
            .set("StoreUpMan", "张三");
      };
      // 1000 + g % 9000 always gives four digits, from 1000 to 9999.
      line("RK20091201" + std::to_string(1000 + g % 9000))
          .set("Quantity", "1000")
          .set("Price", price)
          .set("TotalPrice", price * 1000)
          .set("PayMoney", price * 1000)
          .partner("010", "天津制药")
          .set("OperDate", "2009-12-01")
          .write(db);
      // sale runs on across all items and batches, so sale numbers differ until 9000 sales, when
      // they wrap; odd sales go to customer 101 and even sales to 102.
      for (int s = 0; s < salesPerBatch; ++s, ++sale) {
        line("XS20091210" + std::to_string(1000 + sale % 9000))
            .set("Quantity", "-1")
            .set("Price", price * 1.2)
            .set("TotalPrice", price * 1.2)
            .set("PayMoney", -price * 1.2)
            .partner(sale % 2 ? "101" : "102", sale % 2 ? "甲店" : "乙店")
            .set("OperDate", "2009-12-10")
            .write(db);
      }
    }
  }
  // No row is committed before every row has been written.
  tx.commit();
  return batches;
}

std::string StockAndBalances(data::DbConn& db) {
  std::string out;
  // total() gives a real even for a single row; the text column is cast so it sums as a number,
  // and each line reads "goods:stock".
  for (auto& r : db.query("select frugnumber, total(cast(quantity as real)) from instore where TreasurerPeriod=? "
                          "group by frugnumber order by frugnumber",
                          {kPeriod}))
    out += r.at(0) + ":" + r.at(1) + "\n";
  // Joins receivables from ledger lines with payments from pay, summed per partner; the receipt's
  // supplier 010 also gets a line, and sales add negative amounts.
  for (auto& r : db.query("select p, total(m) from (select ProviderNumber as p, cast(PayMoney as real) as m from instore "
                          "where TreasurerPeriod=? union all select providernumber, cast(totalprice as real) from pay "
                          "where TreasurerPeriod=?) group by p order by p",
                          {kPeriod, kPeriod}))
    out += r.at(0) + "=" + r.at(1) + "\n";
  return out;
}

}  // namespace robust
