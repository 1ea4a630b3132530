// What the receipt windows share: the receipts table made when missing, the
// receipt number, and reading a typed figure.
#pragma once

#include <string>

#include "data/db.h"

namespace finance {

// Creates the receipts table (and the other finance tables) where missing.
// A failure is ignored: the windows go on without it.
void EnsureReceiptTable(data::DbConn& db);

// The next receipt number for the date "YYYY-MM-DD": "SJ" + YYYYMMDD + a
// four-digit sequence that follows the newest receipt line when that line is
// of the same day (1 otherwise), passing over numbers a receipt already holds.
// Past 9999 the first free number from 0001 is taken; throws data::DbError
// when all 9,999 of the day are used.
std::string NextReceiptNumber(data::DbConn& db, const std::string& date);

}  // namespace finance
