// Runs the DDL of every subsystem; each statement is "if not exists", so an
// existing database only gains what it lacks.
#include "data/schema.h"

#include "data/db.h"
#include "data/documenttotals.h"

namespace data::schema {

void createAll(DbConn& db) {
  db.execSchema(core());
  db.execSchema(masterdata());
  db.execSchema(ledger());
  CheckDocumentTotals(db);
  db.execSchema(periods());
  db.execSchema(stock());
  db.execSchema(finance());
  db.execSchema(quality());
  db.execSchema(stats());
}

}  // namespace data::schema
