// Posting a gift document: its ZP rows out of stock, the customer's new
// carried balance, the mark on the customer's untallied sales-side rows and
// the log row, in one transaction.
#pragma once

#include <string>
#include <vector>

#include "app/sharedlog.h"
#include "data/db.h"

namespace documents {

// One gift line as the window holds it (texts trimmed, quantity positive).
struct GiftLine {
  std::string frugnumber, frugname, specification, factory, frugunit, batchnumber, indate;
  std::string quantity, price, totalprice, confirmnumber;
};

struct GiftDocument {
  std::string today;   // the day of saving: the number's date
  std::string period;  // the current period label
  std::string operdate, operman;
  std::string providernumber, providername;
  // The tally: 本次结转金额, 本次待结金额, 上次余额, 本次余额 (as shown).
  std::string used, uncounted, carried, balance;
  std::string note;
  std::vector<GiftLine> lines;
};

// Draws the next ZP number, writes one row per line (quantity negated), sets
// customer.reserve2 to the new balance, marks every untallied X row of the
// customer with the number and writes the log row. Returns the number.
// Throws (data::DbError, ledger::SequenceExhausted) with nothing written.
std::string PostGiftDocument(data::DbConn& db, const app::SharedContext& ctx, const GiftDocument& doc);

}  // namespace documents
