// A busy period of the stock ledger for the crash and backup tests.
#pragma once

#include <string>

namespace data {
class DbConn;
}

namespace robust {

inline constexpr const char* kPeriod = "2009年12月";
inline constexpr const char* kLastPeriod = "2009年11月";

// Writes about `rows` ledger rows in one transaction, `currentRows` of them
// in the current period and the rest in the month before: goods
// 1..rows/100, two batches each, one receipt of 1000 and sales of 1 per
// batch, each sale with its receivable; the period row, a salesman, two
// customers and a charge item. Returns the batches of the current period
// (all in stock).
int FillLedger(data::DbConn& db, int rows, int currentRows);

// Stock per goods and balance per customer, as one text to compare.
std::string StockAndBalances(data::DbConn& db);

}  // namespace robust
