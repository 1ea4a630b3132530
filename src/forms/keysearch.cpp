#include "forms/keysearch.h"

#include "data/value.h"

namespace forms {

std::string DropApostrophes(std::string_view key) {
  std::string out;
  out.reserve(key.size());
  for (char c : key)
    if (c != '\'') out += c;
  return out;
}

std::string BeginsWith(const std::string& key) { return key + "%"; }
std::string Contains(const std::string& key) { return "%" + key + "%"; }

data::Rows FindByKey(data::DbConn& db, std::string_view head, std::string_view tail, const data::Params& params,
                     const std::string& key, std::string_view joiner, const KeyColumns& columns) {
  const bool numeric = value::IsNumeric(key);
  const std::string pattern = numeric ? BeginsWith(key) : Contains(key);
  data::Params bound = params;
  bound.emplace_back(pattern);
  const char* tries[2] = {numeric ? columns.barcode : columns.pyjm, numeric ? columns.number : columns.name};
  for (const char* column : tries) {
    // Column names come from the callers' fixed lists; the key is bound.
    std::string sql(head);
    sql.append(" ").append(joiner).append(" ").append(column).append(" like ? ").append(tail);
    data::Rows rows = db.query(sql, bound);
    if (!rows.empty()) return rows;
  }
  return {};
}

}  // namespace forms
