#include "finance/receipts.h"

#include "data/schema.h"

namespace finance {

void EnsureReceiptTable(data::DbConn& db) {
  try {
    db.execSchema(data::schema::finance());
  } catch (const data::DbError&) {
  }
}

}  // namespace finance
