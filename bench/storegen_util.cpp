/*
 * Random choices and the text forms of stored values for the generator. Skewed builds its
 * cumulative weights once and then picks by binary search over them. Shuffled permutes ranks.
 * Insert prepares one statement and rebinds and steps it for each row. The format helpers turn
 * cents and dates into the text the tables hold.
 */
#include "bench/storegen_util.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/db.h"
#include "data/value.h"

namespace bench {

// With s = 1 and three items, the weights are 1, 0.5 and 0.333, summing to 1.833. share_ gets
// about 0.545, 0.273 and 0.182 for order[0], order[1] and order[2].
Skewed::Skewed(std::vector<int> order, double s) : order_(std::move(order)), share_(order_.size()) {
  double sum = 0;
  for (std::size_t r = 0; r < order_.size(); ++r) {
    sum += 1.0 / std::pow(static_cast<double>(r + 1), s);
    cumulative_.push_back(sum);
  }
  for (std::size_t r = 0; r < order_.size(); ++r)
    share_[order_[r]] = (cumulative_[r] - (r ? cumulative_[r - 1] : 0)) / sum;
}

int Skewed::pick(Rng& rng) const {
  // x lies in [0, total). upper_bound returns the first rank whose running sum exceeds x. The
  // clamp covers r == size, should x round up to the total.
  const double x = rng.unit() * cumulative_.back();
  const auto r = std::upper_bound(cumulative_.begin(), cumulative_.end(), x) - cumulative_.begin();
  return order_[std::min<std::size_t>(static_cast<std::size_t>(r), order_.size() - 1)];
}

std::vector<int> Shuffled(Rng& rng, int n) {
  std::vector<int> out(n);
  for (int i = 0; i < n; ++i) out[i] = i;
  // Fisher–Yates: each position swaps with a random one at or before it.
  for (int i = n - 1; i > 0; --i) std::swap(out[i], out[rng.below(i + 1)]);
  return out;
}

Insert::Insert(sqlite3* db, const char* sql) : db_(db) {
  if (sqlite3_prepare_v2(db, sql, -1, &st_, nullptr) != SQLITE_OK)
    throw data::DbError(sqlite3_errmsg(db), sqlite3_errcode(db));
}

Insert::~Insert() { sqlite3_finalize(st_); }

void Insert::run(std::initializer_list<const std::string*> values) {
  int i = 0;
  for (const std::string* v : values) {
    ++i;
    // SQLITE_STATIC binds without copying. The strings only have to live until run returns,
    // because the step and reset happen inside it.
    if (v)
      sqlite3_bind_text(st_, i, v->data(), static_cast<int>(v->size()), SQLITE_STATIC);
    else
      sqlite3_bind_null(st_, i);
  }
  const int rc = sqlite3_step(st_);
  // The statement is reset before any throw, so it can run again after a failure.
  sqlite3_reset(st_);
  if (rc != SQLITE_DONE) throw data::DbError(sqlite3_errmsg(db_), rc);
}

std::string Money(std::int64_t cents) { return value::NumText(static_cast<double>(cents) / 100.0); }

std::string Fixed2(std::int64_t cents) {
  char buf[32];
  // The sign is written separately from the magnitude, so -5 gives "-0.05" rather than a negative
  // remainder.
  const std::int64_t a = cents < 0 ? -cents : cents;
  std::snprintf(buf, sizeof buf, "%s%lld.%02lld", cents < 0 ? "-" : "", static_cast<long long>(a / 100),
                static_cast<long long>(a % 100));
  return buf;
}

std::string HashFixed2(std::int64_t cents) {
  std::string s = Fixed2(cents);
  const std::size_t zero = s[0] == '-' ? 1 : 0;
  // Only a leading "0." loses its zero: 50 becomes ".50" and -50 becomes "-.50", while 150 stays
  // "1.50".
  if (s.compare(zero, 2, "0.") == 0) s.erase(zero, 1);
  return s;
}

std::string DayText(int year, int month, int day) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
  return buf;
}

std::string DayCode(int year, int month, int day) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d", year, month, day);
  return buf;
}

}  // namespace bench
