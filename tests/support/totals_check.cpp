/*
 * Checks DocumentTotals against totals computed again from instore lines with list numbers
 * starting X, R, DB or ZP, grouped by the document key columns. Rows are compared by their texts
 * exactly and by their cost within a relative tolerance. The result lists at most six rows found
 * on only one side. When every row matched but the counts differ, it gives a count line instead.
 * An empty result means both agree.
 */
#include "support/totals_check.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace testsupport {

namespace {

constexpr const char* kKeys =
    "ListNumber, OperDate, StoreUpMan, ProviderName, PayMoney, BalanceMoney, BalanceType, OperMan, TreasurerPeriod, "
    "MakeBill, ProviderNumber, ProviderPyJm";

// Each row as its texts, the cost (the last column) apart.
struct Group {
  std::string text;
  double costing = 0;
};

std::vector<Group> read(data::DbConn& db, const std::string& sql) {
  std::vector<Group> out;
  for (const auto& r : db.query(sql)) {
    Group g;
    // Nulls become <null> so they differ from empty texts, and the last column is left out because
    // it is compared as a number.
    for (std::size_t i = 0; i + 1 < r.size(); ++i) g.text += (r.isNull(i) ? "<null>" : r.at(i)) + "|";
    g.costing = std::atof(r.at(r.size() - 1).c_str());
    out.push_back(std::move(g));
  }
  return out;
}

bool same(const Group& a, const Group& b) {
  // Relative tolerance, with a floor of 1: for example, 1000.0 and 1000.0000005 match.
  return a.text == b.text && std::fabs(a.costing - b.costing) <= 1e-9 * std::max(1.0, std::fabs(b.costing));
}

}  // namespace

std::string TotalsAgainstLines(data::DbConn& db) {
  const std::string order = std::string(" order by ") + kKeys;
  const auto held = read(db, std::string("select Kind, ") + kKeys +
                                 ", Lines, MaxId, Untallied, Costing from DocumentTotals" + order);
  // The computed kind is the upper-cased first two letters. Untallied counts lines whose list
  // number starts with X, ignoring case, and whose reserve2 is empty or NULL.
  const auto grouped = read(
      db, std::string("select upper(substr(ListNumber, 1, 2)), ") + kKeys +
              ", count(*), max(id), sum(substr(ListNumber,1,1)='X' collate nocase and ifnull(reserve2,'')=''), "
              "sum(val(Costing)) from instore where ListNumber like 'X%' or ListNumber like 'R%' or "
              "ListNumber like 'DB%' or ListNumber like 'ZP%' group by " +
              kKeys + order);
  std::string out;
  int shown = 0;
  auto show = [&](const char* side, const Group& g) {
    if (shown++ < 6) out += std::string(side) + g.text + std::to_string(g.costing) + "\n";
  };
  for (const auto& g : held) {
    bool found = false;
    for (const auto& l : grouped) found = found || same(g, l);
    if (!found) show("  held:    ", g);
  }
  for (const auto& l : grouped) {
    bool found = false;
    for (const auto& g : held) found = found || same(g, l);
    if (!found) show("  grouped: ", l);
  }
  // A match is searched for each row on its own, so duplicates can hide a difference; comparing
  // the sizes catches that.
  if (held.size() != grouped.size() && out.empty())
    out = "  " + std::to_string(held.size()) + " rows held, " + std::to_string(grouped.size()) + " groups\n";
  return out;
}

}  // namespace testsupport
