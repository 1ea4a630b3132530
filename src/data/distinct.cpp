#include "data/distinct.h"

#include <optional>

#include "data/db.h"

namespace data {

namespace {

struct ListStatements {
  const char* first;  // the smallest (largest) value
  const char* next;   // the next value past the one bound
  const char* nulls;  // whether a NULL is there
  const char* plain;  // the whole list in one statement
  bool descending;
  int prefixChars;  // > 0: the values are the distinct first characters
};

const ListStatements& statementsOf(DistinctList list) {
  static const ListStatements logModules{
      "select min(OperModu) from Log", "select min(OperModu) from Log where OperModu > ?",
      "select 1 from Log where OperModu is null limit 1",
      "select OperModu from Log group by OperModu order by OperModu", false, 0};
  static const ListStatements logContents{
      "select min(OperContent) from Log", "select min(OperContent) from Log where OperContent > ?",
      "select 1 from Log where OperContent is null limit 1",
      "select OperContent from Log group by OperContent order by OperContent", false, 0};
  static const ListStatements periods{
      "select max(TreasurerPeriod) from instore", "select max(TreasurerPeriod) from instore where TreasurerPeriod < ?",
      "select 1 from instore where TreasurerPeriod is null limit 1",
      "select TreasurerPeriod from instore group by TreasurerPeriod order by TreasurerPeriod desc", true, 0};
  static const ListStatements years{
      "select max(OperDate) from instore", "select max(OperDate) from instore where OperDate < ?",
      "select 1 from instore where OperDate is null limit 1",
      "select distinct substr(OperDate,1,?) as v from instore order by v desc", true, 4};
  switch (list) {
    case DistinctList::LogModules: return logModules;
    case DistinctList::LogContents: return logContents;
    case DistinctList::Periods: return periods;
    case DistinctList::Years: return years;
  }
  return periods;
}

bool hasLetter(const std::string& text) {
  for (unsigned char c : text)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  return false;
}

}  // namespace

std::vector<std::string> DistinctValues(DbConn& db, DistinctList list) {
  const ListStatements& s = statementsOf(list);
  const int prefix = s.prefixChars;
  const data::Params plainParams = prefix > 0 ? data::Params{prefix} : data::Params{};

  std::vector<std::string> out;
  std::optional<Row> row = db.first(s.first);
  while (row && !row->isNull(0)) {
    std::string found = row->at(0);
    if (prefix > 0) found = db.scalar("select substr(?,1,?)", {found, prefix});
    // The column compares without letter case while a prefix compares by
    // bytes: the jumps agree with the plain statement as long as no value
    // holds a letter, which a period or date never does. Otherwise the plain
    // statement answers.
    if (hasLetter(found)) {
      out.clear();
      for (const auto& r : db.query(s.plain, plainParams)) out.push_back(r.at(0));
      return out;
    }
    out.push_back(found);
    // Past every value that starts with what was found (itself, ascending).
    if (s.descending || prefix == 0)
      row = db.first(s.next, {found});
    else
      row = db.first(s.next, {found + "\xFF"});
  }
  if (db.first(s.nulls)) out.insert(s.descending ? out.end() : out.begin(), std::string());
  return out;
}

}  // namespace data
