#include "documents/tally.h"

#include "data/value.h"

namespace documents {

std::string UntalliedSales(data::DbConn& db, const std::string& customerNumber) {
  // One row per document: its lines repeat the number, name and amount, and
  // the documents' totals hold them once (a document of two salesmen twice,
  // grouped together again here).
  static const char* const sql =
      "select -val(paymoney) from DocumentTotals where providernumber=? and Untallied > 0 "
      "group by providername,paymoney,listnumber,providerpyjm,providernumber";
  std::string running = "0.00";
  std::string amount;
  data::Reader reader = db.read(sql, {customerNumber});
  while (reader.next()) {
    reader.text(0, amount);
    running = value::Format(value::Val(running) + value::Val(amount), "0.00");
  }
  return running;
}

void AddUntalliedSales(data::DbConn& db) {
  // For each number, name and code as they come from the index, the sum of
  // its documents' amounts in the order of their grouping (as the former
  // grouping of the documents' sums gave it, without sorting them all); the
  // list sums them again per number and name.
  static const char* const sql =
      "insert into sellerstatstmp (storeupman,paymoney,pyjm,providernumber) "
      "select g.providername,"
      "(select sum(amount) from (select -val(paymoney) as amount from DocumentTotals "
      "where (providernumber,providername,providerpyjm) is (g.providernumber,g.providername,g.providerpyjm) "
      "and Untallied > 0 group by providername,paymoney,listnumber,providerpyjm,providernumber)),"
      "g.providerpyjm,g.providernumber "
      "from (select distinct providernumber,providername,providerpyjm from DocumentTotals where Untallied > 0) g "
      "order by g.providernumber,g.providername,g.providerpyjm";
  db.exec(sql);
}

}  // namespace documents
