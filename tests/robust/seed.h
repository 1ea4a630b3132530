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

}  // namespace robust
