// Small pieces of the store generator: a seeded random source that gives
// the same numbers on every machine, and a prepared insert.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

// splitmix64: fixed arithmetic, so a seed means the same data everywhere.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : s_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  int below(int n) { return n <= 1 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  int between(int lo, int hi) { return lo + below(hi - lo + 1); }
  bool chance(int percent) { return below(100) < percent; }
  bool chancePerMille(int perMille) { return below(1000) < perMille; }
  double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }  // [0, 1)
  template <class T, std::size_t N>
  const T& pick(const T (&items)[N]) {
    return items[below(static_cast<int>(N))];
  }

 private:
  std::uint64_t s_;
};

// Picks items with a skewed weight: the item of rank r weighs 1/(r+1)^s, so
// a few items take most picks (the best sellers, the best customers).
class Skewed {
 public:
  // order[r] is the item of rank r.
  Skewed(std::vector<int> order, double s);
  int pick(Rng& rng) const;
  // The item's part of all picks, from 0 to 1.
  double share(int item) const { return share_[item]; }

 private:
  std::vector<int> order_;
  std::vector<double> cumulative_, share_;
};

// 0..n-1 in an order shuffled by the seed.
std::vector<int> Shuffled(Rng& rng, int n);

// One prepared insert, run many times; a value of nullptr binds NULL.
class Insert {
 public:
  Insert(sqlite3* db, const char* sql);
  ~Insert();
  Insert(const Insert&) = delete;
  Insert& operator=(const Insert&) = delete;
  void run(std::initializer_list<const std::string*> values);

 private:
  sqlite3* db_;
  sqlite3_stmt* st_ = nullptr;
};

// Cents as the program writes amounts: "12.5", "-3", "0.05".
std::string Money(std::int64_t cents);
// Cents as the windows show them: "12.50" ("0.00"), or ".50" ("#.00").
std::string Fixed2(std::int64_t cents);
std::string HashFixed2(std::int64_t cents);

// "2021-03-07" and the list-number day "20210307".
std::string DayText(int year, int month, int day);
std::string DayCode(int year, int month, int day);

}  // namespace bench
