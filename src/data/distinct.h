// The distinct values of an indexed column, read with one index look-up per
// value instead of a walk over the whole index: the period and year lists
// stay instant however long the ledger grows.
#pragma once

#include <string>
#include <vector>

namespace data {
class DbConn;

// The lists read this way, each with its own fixed statements.
enum class DistinctList {
  LogModules,   // Log.OperModu, ascending
  LogContents,  // Log.OperContent, ascending
  Periods,      // instore.TreasurerPeriod, newest first
  Years,        // the first four characters of instore.OperDate, newest first
};

// The values "select c from t group by c order by c" (or "desc") gives, NULL
// read as "" and placed as SQLite sorts it (first ascending, last
// descending); for Years the values "select distinct substr(OperDate, 1, 4)"
// gives.
std::vector<std::string> DistinctValues(DbConn& db, DistinctList list);

}  // namespace data
