/*
 * Runs the finance schema script on the given connection.
 */
#include "finance/receipts.h"

#include "data/schema.h"

namespace finance {

void EnsureReceiptTable(data::DbConn& db) { db.execSchema(data::schema::finance()); }

}  // namespace finance
