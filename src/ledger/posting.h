// Posting a stock document (receipt, purchase return, sale, sales return)
// to the ledger: number, rows, last purchase prices, log row and payment
// row in one transaction.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/sharedlog.h"
#include "data/db.h"

namespace ledger {

// One line as the document holds it (texts trimmed, signs as typed).
struct PostingLine {
  std::string frugnumber, frugname, specification, factory, frugunit, batchnumber, indate;
  std::string quantity, price, totalprice, confirmnumber, stockname, stockcard;
  // The id of the stored row a modified document's line was loaded from;
  // 0 for a line typed in the modification.
  std::int64_t sourceRow = 0;
};

// A document to post.
struct DocumentPosting {
  int kind = 0;               // the document kind (0-7): the payment row's comment
  std::string prefix;         // RK, RT, XS or XT
  bool salesSide = false;     // quantities and money stored negated, the cost of each line computed
  bool purchaseReceipt = false;  // the goods' last purchase price follows the document
  bool customers = false;     // the partner's pinyin code comes from customer (else provider)
  // A modified document keeps this number and replaces its rows; empty for
  // a new document, which draws the next number of `today` ("YYYY-MM-DD").
  std::string keepNumber;
  std::string today;
  std::string period;         // the current period label
  // Header values, as the window shows them (totals and settled amount as typed).
  std::string operdate, balancetype, paymoney, balancemoney, operman, storeupman;
  std::string providername, providernumber, makebill, priceselect, reserve1;
  std::string logTitle, logAction;  // the log row's module and action words
  std::vector<PostingLine> lines;
};

struct PostedDocument {
  std::string listNumber;
  bool logged = false;  // a log row was written (an unchanged modification writes none)
};

// Posts the document in one transaction (joining the caller's when open):
// the number (ledger::NextListNumber for a new one), the old rows' delete
// for a modification (carrying over the document's gift mark reserve2 to
// every row, and each old row's acceptance record to the line loaded from
// it while that line keeps the row's goods and batch), one 36-column row per
// line, the goods' last purchase price from the newest receipt of each goods
// (receipts only), the log row with before and after images, and the
// payment row. Throws data::DbError (or SequenceExhausted) and leaves the
// database as it was.
PostedDocument PostDocument(data::DbConn& db, const app::SharedContext& ctx, const DocumentPosting& doc);

}  // namespace ledger
