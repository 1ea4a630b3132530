#include "documents/tally.h"

#include "data/documenttotals.h"
#include "data/value.h"

namespace documents {

namespace {

// A statement over the documents' rows holding untallied sales: its text
// before and after the condition of their index.
std::string OverUntalliedDocuments(const char* head, const char* tail) {
  return std::string(head) + std::string(data::kUntalliedDocuments) + tail;
}

}  // namespace

std::string UntalliedSales(data::DbConn& db, const std::string& customerNumber) {
  // One row per document: its lines repeat the number, name and amount, and
  // the documents' totals hold them once (a document of two salesmen twice,
  // grouped together again here).
  static const std::string sql = OverUntalliedDocuments(
      "select -val(paymoney) from DocumentTotals where providernumber=? and ",
      " group by providername,paymoney,listnumber,providerpyjm,providernumber");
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
  // The documents' amounts summed per number, name and code as they come
  // from the index; the list sums them again per number and name.
  static const std::string sql = OverUntalliedDocuments(
      "insert into sellerstatstmp (storeupman,paymoney,pyjm,providernumber) "
      "select providername,sum(amount),providerpyjm,providernumber from ("
      "select providername,-val(paymoney) as amount,providerpyjm,providernumber from DocumentTotals where ",
      " group by providername,paymoney,listnumber,providerpyjm,providernumber) "
      "group by providernumber,providername,providerpyjm");
  db.exec(sql);
}

}  // namespace documents
