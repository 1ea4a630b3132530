/*
 * Inserts one instore row with only the columns that were set, in the order they were first set.
 * For a text ListNumber, it then adds the line to DocumentTotals by the new row's id.
 */
#include "support/ledger_rows.h"

#include "data/documenttotals.h"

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
  const std::int64_t id = db.lastInsertId();
  // As the ledger's writers do.
  for (const auto& [column, value] : columns_)
    if (column == "ListNumber" && value.kind() == data::Param::Kind::Text)
      data::AddLineToDocumentTotals(db, id, value.text());
  return id;
}

}  // namespace testsupport
