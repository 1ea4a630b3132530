// The customers' gift tally: their sales-side documents that no gift
// document has counted yet, read one row per document from the documents'
// totals (a gift document marks them with data::MarkUntalliedSales).
#pragma once

#include <string>

#include "data/db.h"

namespace documents {

// The customer's untallied sales: one amount per document (-paymoney, which
// every line of the document repeats), added to "0.00" in the order of their
// grouping, the sum formatted "0.00" after each. The number is matched as
// given, untrimmed.
std::string UntalliedSales(data::DbConn& db, const std::string& customerNumber);

// Adds to SellerStatsTmp the untallied sales of every customer number: one
// row (storeupman, paymoney, pyjm, providernumber) per number, name and
// pinyin code as stored on the documents, with the sum of their amounts.
void AddUntalliedSales(data::DbConn& db);

}  // namespace documents
