// A busy store's books of a chosen size, generated into a database the
// program's own schema made: goods with batches and expiry dates, a
// warehouse, customers on the default price mode's levels, suppliers,
// documents of every kind over monthly periods with the month-end opening
// rows, payments, the month-end gift tallies of customers' sales, receipts
// issued to customers, the acceptance of received lines and the operation
// log. A few goods and customers take most of the lines; three customers in
// four (all but the first, the fifth, the ninth, ...) are never tallied, so
// their sales of all the years stay untallied: about 63% of the sales lines
// and documents. The same seed gives the same database.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "data/db.h"

namespace bench {

struct StoreShape {
  std::int64_t ledgerRows = 50000;  // instore rows, about
  std::uint64_t seed = 1;
  int periods = 60;                 // monthly, the first in January of firstYear
  int firstYear = 2021;
  int customers = 300;
  int suppliers = 100;
  int salesmen = 20;
};

// What was written, for the benchmarks to look things up by.
struct StoreFacts {
  std::int64_t ledgerRows = 0;
  std::int64_t logRows = 0;
  std::int64_t payRows = 0;
  std::int64_t receiptRows = 0;   // Ksj lines
  std::int64_t receipts = 0;
  std::int64_t acceptedRows = 0;  // receipt lines with their acceptance
  std::int64_t untalliedSalesRows = 0;  // of the never-tallied customers
  std::int64_t untalliedSalesDocuments = 0;
  struct Kind {
    std::int64_t documents = 0, rows = 0;
  };
  std::map<std::string, Kind> kinds;  // by list-number prefix
  int goods = 0;
  int batchesLastPeriod = 0;     // opening rows of the last period
  std::int64_t rowsLastPeriod = 0;
  std::string lastPeriod;        // "2025年12月"
  std::string lastDay;           // "2025-12-28"
  std::string neverTallied;      // the never-tallied customer with the most sales (the second)
};

// Fills an empty database made by data::DbConn::create. Runs as one
// transaction; the ledger and log indexes are built once at the end by the
// schema code.
StoreFacts GenerateStore(data::DbConn& db, const StoreShape& shape);

// The goods count of a ledger size: 5,000 at 5M rows, in proportion below.
int GoodsFor(std::int64_t ledgerRows);

}  // namespace bench
