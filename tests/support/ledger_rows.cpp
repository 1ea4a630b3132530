#include "support/ledger_rows.h"

namespace testsupport {

std::int64_t LedgerRow::write(data::DbConn& db) const {
  std::string names, marks;
  data::Params params;
  for (const auto& [column, value] : columns_) {
    names += (names.empty() ? "" : ",") + column;
    marks += marks.empty() ? "?" : ",?";
    params.emplace_back(value);
  }
  db.exec("insert into instore (" + names + ") values(" + marks + ")", params);
  return db.lastInsertId();
}

}  // namespace testsupport
