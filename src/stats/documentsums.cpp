/*
 * Sums one row per document into one total per key, comparing keys the way SQLite's NOCASE does,
 * then turns each key's totals into a formatted output row. A std::map ordered by NoCaseLess holds
 * the groups. The read loop keeps the iterator of the last group it touched, so it only searches
 * the map when the key changes. The rows are then written in map order, or in reverse when
 * descending, with margin, margin rate and new receivable worked out from the three sums.
 */
#include "stats/documentsums.h"

#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "data/value.h"

namespace stats {

namespace {

// SQLite's NOCASE: bytes compared with ASCII capitals folded, a prefix first.
struct NoCaseLess {
  // A null key sorts before any text, and two nulls count as equal. Example: "abc" against "ABCD"
  // folds to the same first three bytes, so the shorter one sorts first.
  bool operator()(const std::optional<std::string>& a, const std::optional<std::string>& b) const {
    if (!a || !b) return !a && b;
    const std::size_t n = std::min(a->size(), b->size());
    for (std::size_t i = 0; i < n; ++i) {
      const auto x = fold(static_cast<unsigned char>((*a)[i])), y = fold(static_cast<unsigned char>((*b)[i]));
      if (x != y) return x < y;
    }
    return a->size() < b->size();
  }
  // Only ASCII A to Z are lowered. Every other byte, including the bytes of multibyte text,
  // compares as it is.
  static unsigned char fold(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }
};

struct Sums {
  std::optional<std::string> key;  // as the first document carries it
  double sales = 0, cost = 0, received = 0;
};

}  // namespace

data::Rows SumDocumentsPerKey(data::DbConn& db, std::string_view sql, const data::Params& params,
                              const std::vector<std::string>& names, bool descending) {
  using Groups = std::map<std::optional<std::string>, Sums, NoCaseLess>;
  Groups groups;
  const NoCaseLess less;
  std::optional<std::string> k;
  std::string text;
  Groups::iterator it = groups.end();
  for (data::Reader r = db.read(sql, params); r.next();) {
    k.reset();
    if (!r.isNull(0)) {
      r.text(0, text);
      k = text;
    }
    // Documents of one key mostly come together.
    if (it == groups.end() || less(k, it->first) || less(it->first, k)) {
      bool added = false;
      std::tie(it, added) = groups.try_emplace(k);
      // The shown key is set only when the group is created, so the first document's spelling
      // stays.
      if (added) it->second.key = k;
    }
    it->second.sales += r.number(1);
    it->second.cost += r.number(2);
    it->second.received += r.number(3);
  }
  data::Rows out;
  out.columns = std::make_shared<data::Columns>(names);
  const auto add = [&](const Sums& s) {
    const auto money = [](double v) { return value::Format(v, "#.00"); };
    // Example: sales 200 and cost 150 give (200 - 150) / 200 * 100 = 25, shown as "25.00". Zero
    // sales gives 0 instead of dividing by zero.
    const double rate = s.sales == 0 ? 0 : (s.sales - s.cost) / s.sales * 100;
    out.rows.emplace_back(out.columns,
                          std::vector<std::string>{s.key.value_or(""), money(s.sales), money(s.cost),
                                                   money(s.sales - s.cost), money(rate), money(s.received),
                                                   money(s.sales - s.received)},
                          std::vector<bool>{!s.key, false, false, false, false, false, false});
  };
  // The null key sorts first in the map, so reverse order puts it last.
  if (descending)
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) add(it->second);
  else
    for (const auto& [k, s] : groups) add(s);
  return out;
}

}  // namespace stats
