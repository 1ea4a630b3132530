// The sales figures per key (period, salesman) summed from one row per
// document, as the statistics windows show them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/db.h"

namespace stats {

// Reads `sql`, one row per document: its key (text, NULL allowed), sales
// amount, cost and amount received, each a real number, and sums them per
// key in the order read, as SQLite sums: keys compared without ASCII letter
// case (the first document's text shown), NULL a key of its own placed as
// SQLite sorts it (first ascending, last descending). Returns one row per
// key in key order, named `names`: the key, then sales, cost, margin, margin
// rate (0 without sales), received and new receivable, each "#.00".
data::Rows SumDocumentsPerKey(data::DbConn& db, std::string_view sql, const data::Params& params,
                              const std::vector<std::string>& names, bool descending);

}  // namespace stats
