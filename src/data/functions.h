// Access-dialect functions the shop's queries use, registered on the connection.
#pragma once

struct sqlite3;

namespace data {

// Registers on the connection:
//   val(x)            leading-number read of a text (value::Val), a real
//   vbformat(x, p)    Access-style Format of a number or date text (value::Format)
//   mid(s, start[, n]) 1-based substring counted in characters
//   ucase(s), lcase(s) ASCII letter case
//   first(x)          aggregate: the first value of the group in row order
void registerFunctions(sqlite3* db);

}  // namespace data
