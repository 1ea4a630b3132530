/*
 * Applies the shared search-key rule. A key that is empty after cleaning runs the plain query; any
 * other key goes to the keyed search in forms.
 */
#include "lookup/searchkey.h"

#include "data/value.h"

namespace lookup {

std::string CleanKey(std::string_view key) { return value::Trim(forms::DropApostrophes(key)); }

data::Rows ScanByKey(data::DbConn& db, std::string_view head, std::string_view tail, const data::Params& params,
                     std::string_view key, std::string_view joiner, const forms::KeyColumns& columns) {
  const std::string clean = CleanKey(key);
  // A key of only blanks and apostrophes counts as empty, so "  ' " cleans to "" and lists every
  // row.
  if (clean.empty()) {
    std::string sql(head);
    sql.append(" ").append(tail);
    return db.query(sql, params);
  }
  return forms::FindByKey(db, head, tail, params, clean, joiner, columns);
}

}  // namespace lookup
