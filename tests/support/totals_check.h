// The documents' totals held against what grouping the ledger's lines gives,
// for any test that writes or damages them.
#pragma once

#include <string>

#include "data/db.h"

namespace testsupport {

// Empty when DocumentTotals holds exactly one row per group of the kept
// kinds' lines by the document's twelve columns, with its kind, line count,
// highest id, cost sum (equal to 1e-9 of its size: deletes take a line's
// cost off the sum) and untallied sales lines; otherwise the rows that
// differ, a few of each side.
std::string TotalsAgainstLines(data::DbConn& db);

}  // namespace testsupport
