#include "data/distinct.h"

#include <optional>

#include "data/db.h"

namespace data {

namespace {

bool hasLetter(const std::string& text) {
  for (unsigned char c : text)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  return false;
}

}  // namespace

std::vector<std::string> DistinctValues(DbConn& db, std::string_view table, std::string_view column, Order order,
                                        int prefixChars) {
  const bool desc = order == Order::Descending;
  const std::string t(table);
  const std::string c(column);
  const std::string n = std::to_string(prefixChars);
  // The column compares without letter case while a prefix compares by
  // bytes: the jumps agree with the plain statement as long as no value
  // holds a letter, which a period or date never does. Otherwise the plain
  // statement answers.
  const std::string plain =
      prefixChars > 0
          ? "select distinct substr(" + c + ",1," + n + ") as v from " + t + " order by v" + (desc ? " desc" : "")
          : "select " + c + " from " + t + " group by " + c + " order by " + c + (desc ? " desc" : "");
  const std::string pick = desc ? "max" : "min";
  const std::string step = desc ? " < ?" : " > ?";
  const std::string firstSql = "select " + pick + "(" + c + ") from " + t;
  const std::string nextSql = firstSql + " where " + c + step;
  const std::string prefixSql = "select substr(?,1," + n + ")";

  std::vector<std::string> out;
  std::optional<Row> row = db.first(firstSql);
  while (row && !row->isNull(0)) {
    std::string found = row->at(0);
    if (prefixChars > 0) found = db.scalar(prefixSql, {found});
    if (hasLetter(found)) {
      out.clear();
      for (const auto& r : db.query(plain)) out.push_back(r.at(0));
      return out;
    }
    out.push_back(found);
    // Past every value that starts with what was found (itself, ascending).
    if (desc || prefixChars == 0)
      row = db.first(nextSql, {found});
    else
      row = db.first(nextSql, {found + "\xFF"});
  }
  if (db.first("select 1 from " + t + " where " + c + " is null limit 1"))
    out.insert(desc ? out.end() : out.begin(), std::string());
  return out;
}

}  // namespace data
