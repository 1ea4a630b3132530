// What the receipt windows share: the receipts table made when missing.
#pragma once

#include <string>

#include "data/db.h"

namespace finance {

// Creates the receipts table (and the other finance tables) where missing.
// Database errors are thrown.
void EnsureReceiptTable(data::DbConn& db);

}  // namespace finance
