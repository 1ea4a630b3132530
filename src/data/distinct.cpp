#include "data/distinct.h"

#include <optional>
#include <stdexcept>

#include "data/db.h"

namespace data {

namespace {

// Table and column are the caller's fixed names; anything else is refused
// before it can reach a statement.
const std::string& plainName(const std::string& name) {
  if (name.empty()) throw std::invalid_argument("empty name");
  for (unsigned char c : name)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
      throw std::invalid_argument("not a plain name: " + name);
  return name;
}

bool hasLetter(const std::string& text) {
  for (unsigned char c : text)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  return false;
}

}  // namespace

std::vector<std::string> DistinctValues(DbConn& db, std::string_view table, std::string_view column, Order order,
                                        int prefixChars) {
  const bool desc = order == Order::Descending;
  const std::string t = plainName(std::string(table));
  const std::string c = plainName(std::string(column));
  // The column compares without letter case while a prefix compares by
  // bytes: the jumps agree with the plain statement as long as no value
  // holds a letter, which a period or date never does. Otherwise the plain
  // statement answers.
  const std::string plain =
      prefixChars > 0
          ? "select distinct substr(" + c + ",1,?) as v from " + t + " order by v" + (desc ? " desc" : "")
          : "select " + c + " from " + t + " group by " + c + " order by " + c + (desc ? " desc" : "");
  const std::string pick = desc ? "max" : "min";
  const std::string step = desc ? " < ?" : " > ?";
  const std::string firstSql = "select " + pick + "(" + c + ") from " + t;
  const std::string nextSql = firstSql + " where " + c + step;
  const std::string prefixSql = "select substr(?,1,?)";
  const data::Params plainParams = prefixChars > 0 ? data::Params{prefixChars} : data::Params{};

  std::vector<std::string> out;
  std::optional<Row> row = db.first(firstSql);
  while (row && !row->isNull(0)) {
    std::string found = row->at(0);
    if (prefixChars > 0) found = db.scalar(prefixSql, {found, prefixChars});
    if (hasLetter(found)) {
      out.clear();
      for (const auto& r : db.query(plain, plainParams)) out.push_back(r.at(0));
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
