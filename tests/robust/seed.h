// The rows a robustness case starts from: fixed SQL (statements separated by
// ';') run first, then ledger rows written through the row builder.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/db.h"
#include "support/ledger_rows.h"

namespace robust {

using testsupport::LedgerRow;

struct Seed {
  Seed() = default;
  Seed(const char* s) : sql(s) {}
  Seed(std::string s) : sql(std::move(s)) {}
  Seed(std::string s, std::vector<LedgerRow> rows) : sql(std::move(s)), ledger(std::move(rows)) {}

  void run(data::DbConn& db) const {
    if (!sql.empty()) db.execSchema(sql);
    for (const LedgerRow& row : ledger) row.write(db);
  }

  std::string sql;
  std::vector<LedgerRow> ledger;
};

// A line of document `listNumber` in 2009年12月: goods 001 (阿莫西林, amxl,
// barcode 6901, 10片, 本地药厂, 盒), batch B1 valid to 2011-06-30.
inline LedgerRow GoodsBatchLine(std::string listNumber) {
  return LedgerRow(std::move(listNumber), "2009年12月")
      .goods("001", "阿莫西林")
      .set("PyJm", "amxl")
      .set("BarCode", "6901")
      .item("10片", "本地药厂", "盒")
      .batch("B1")
      .indate("2011-06-30");
}

}  // namespace robust
