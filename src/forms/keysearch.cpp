/*
 * Builds and runs the goods key searches. KeyTries turns a key into two statements that differ
 * only in the column matched, both binding the same pattern after the caller's params.
 * ShowListByKey shows in a grid the records of the first try that yields any. FindByKey returns
 * the first result that is not empty. DropApostrophes and SearchMode work on the text a search box
 * holds.
 */
#include "forms/keysearch.h"

#include "data/value.h"
#include "forms/grid.h"

namespace forms {

std::string DropApostrophes(std::string_view key) {
  std::string out;
  out.reserve(key.size());
  for (char c : key)
    if (c != '\'') out += c;
  return out;
}

// Example: "" and "   " give 0, and " a" gives 1.
int SearchMode(std::string_view typed) { return typed.find_first_not_of(' ') == std::string_view::npos ? 0 : 1; }

std::string BeginsWith(const std::string& key) { return key + "%"; }
std::string Contains(const std::string& key) { return "%" + key + "%"; }

std::array<KeyTry, 2> KeyTries(std::string_view head, std::string_view tail, const data::Params& params,
                               const std::string& key, std::string_view joiner, const KeyColumns& columns) {
  const bool numeric = value::IsNumeric(key);
  data::Params bound = params;
  // Example: the numeric key "690" becomes "690%" (begins with), while "ab" becomes "%ab%"
  // (contains).
  bound.emplace_back(numeric ? BeginsWith(key) : Contains(key));
  const char* columnsTried[2] = {numeric ? columns.barcode : columns.pyjm, numeric ? columns.number : columns.name};
  std::array<KeyTry, 2> tries;
  for (int i = 0; i < 2; ++i) {
    // Column names come from the callers' fixed lists; the key is bound.
    std::string& sql = tries[i].sql;
    sql.append(head).append(" ").append(joiner).append(" ").append(columnsTried[i]).append(" like ? ").append(tail);
    tries[i].params = bound;
  }
  return tries;
}

Shown ShowListByKey(ui::FlexGrid& grid, data::DbConn& db, std::string_view head, std::string_view tail,
                    const data::Params& params, const std::optional<std::string>& key, const KeyColumns& columns,
                    const EachRecord& each) {
  const auto show = [&](const std::string& sql, const data::Params& bound) {
    return ShowNumberedQueryUpTo(grid, db, sql, bound, kMaxListRows, kHeadingColour, each);
  };
  if (!key) return show(std::string(head) + " " + std::string(tail), params);
  for (const KeyTry& t : KeyTries(head, tail, params, *key, "and", columns)) {
    const Shown shown = show(t.sql, t.params);
    // Only the returning try hands records to each: a try with no rows stops before any each call.
    if (shown.rows > 0) return shown;
  }
  // Both tries found nothing: rows 0 and more false.
  return {};
}

data::Rows FindByKey(data::DbConn& db, std::string_view head, std::string_view tail, const data::Params& params,
                     const std::string& key, std::string_view joiner, const KeyColumns& columns) {
  data::Rows rows;
  for (const KeyTry& t : KeyTries(head, tail, params, key, joiner, columns)) {
    rows = db.query(t.sql, t.params);
    // If no try breaks out, rows keeps the second try's empty result, which still names the
    // columns.
    if (!rows.empty()) break;
  }
  return rows;  // found nothing: still names the columns
}

}  // namespace forms
