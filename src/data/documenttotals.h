// DocumentTotals: one row per document of the ledger as its lines repeat the
// document's columns (number, date, partner, salesman, amounts, invoice
// choice, period...), with the number of its lines, its highest row id, the
// sum of its lines' cost and the number of its sales lines no gift document
// has tallied, so that the lists of documents, the all-history statistics
// and the gift tally read one row per document instead of every line. Only
// the kinds those readers list are kept: sales side (X), purchase side (R),
// transfers (DB) and gift documents (ZP), in any letter case.
//
// Kept by the writers of ledger lines (AddLineToDocumentTotals after each
// insert) and by triggers on instore for every delete and every change of a
// line's document columns, cost or tally mark, each adjusting the one row by
// the one line (a gift document's marks: MarkUntalliedSales).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace data {
class DbConn;

// Whether lines of this number belong to a document kind that is kept.
bool KeepsDocument(std::string_view listNumber);

// Adds the ledger line `id`, just inserted with that number, to its
// document's row (a new row for its first line); nothing for kinds not kept.
// Every writer of instore lines calls it inside the insert's transaction.
void AddLineToDocumentTotals(DbConn& db, std::int64_t id, std::string_view listNumber);

// Marks every untallied sales line of the customer number
// (data::schema::kUntalliedSales, the number matched as given) with the gift
// document's number, and takes them off their rows' untallied counts at
// once, one row per document. Returns the lines marked. Runs in one
// transaction (a savepoint inside the caller's).
int MarkUntalliedSales(DbConn& db, const std::string& customerNumber, const std::string& giftNumber);

// Empties the ledger and the table, inside the caller's transaction, with no
// trigger run per deleted line (the initialisation's clearing of the books).
void EmptyLedgerAndTotals(DbConn& db);

// Run at every open. Rebuilds the table (RebuildDocumentTotals) when it or
// one of its indexes or triggers is missing or not as this version makes
// it, or when the row of the newest kept line's document does not hold that
// line as its highest and that document's lines and untallied sales as many
// as they are (lines written without the writers, rows lost or miscounted,
// rows written by an earlier version); otherwise reads a few rows and
// changes nothing. Returns whether it rebuilt.
bool CheckDocumentTotals(DbConn& db);

// Drops the table and its triggers and makes them again, filled from the
// ledger, in one transaction (a savepoint inside the caller's): the data
// repair window's rebuild, whatever state the table was in.
void RebuildDocumentTotals(DbConn& db);

}  // namespace data
