// The distinct values of an indexed column, read with one index look-up per
// value instead of a walk over the whole index: the period and year lists
// stay instant however long the ledger grows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace data {
class DbConn;

enum class Order { Ascending, Descending };

// The values "select c from t group by c order by c" (or "desc") gives, NULL
// read as "" and placed as SQLite sorts it (first ascending, last
// descending). With prefixChars > 0 the values are the distinct first
// characters, as "select distinct substr(c, 1, n)" gives them. The column
// must carry an index; table and column are fixed names, never input.
std::vector<std::string> DistinctValues(DbConn& db, std::string_view table, std::string_view column, Order order,
                                        int prefixChars = 0);

}  // namespace data
