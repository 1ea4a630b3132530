// DocumentTotals: one row per document of the ledger as its lines repeat the
// document's columns (number, date, partner, salesman, amounts, invoice
// choice, period...), with the number of its lines, its highest row id and
// the sum of its lines' cost, so that the lists of documents and the
// all-history statistics read one row per document instead of every line.
// Only the kinds those readers list are kept: sales side (X), purchase side
// (R), transfers (DB) and gift documents (ZP), in any letter case.
//
// Kept by the writers of ledger lines (AddLineToDocumentTotals after each
// insert) and by triggers on instore for every delete and every change of a
// line's document columns or cost.
#pragma once

#include <cstdint>
#include <string_view>

namespace data {
class DbConn;

// Whether lines of this number belong to a document kind that is kept.
bool KeepsDocument(std::string_view listNumber);

// Adds the ledger line `id`, just inserted with that number, to its
// document's row (a new row for its first line); nothing for kinds not kept.
// Every writer of instore lines calls it inside the insert's transaction.
void AddLineToDocumentTotals(DbConn& db, std::int64_t id, std::string_view listNumber);

// Empties the ledger and the table, inside the caller's transaction, with no
// trigger run per deleted line (the initialisation's clearing of the books).
void EmptyLedgerAndTotals(DbConn& db);

// Makes the table and its triggers when missing (a database of an earlier
// version) or when its ledger holds kept lines but the table none (lines
// loaded in bulk), filled from the lines in one transaction.
void CreateDocumentTotals(DbConn& db);

}  // namespace data
