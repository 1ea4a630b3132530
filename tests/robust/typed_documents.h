// Documents typed into the document windows as a person types them, on a
// shop made of the books FillLedger writes.
#pragma once

#include <random>
#include <string>

namespace data {
class DbConn;
}

namespace robust {

// Lines of every typed document, and the unit price of a receipt's lines.
inline constexpr int kTypedLines = 2;
inline constexpr const char* kReceiptPrice = "11";

// Makes a shop of the books FillLedger wrote: the settings row (every
// settlement choice, sales slips never printed), the warehouse 主库, the
// supplier 010, the customers' price level and invoice choice, and a goods row
// for each goods of the ledger.
void OpenShop(data::DbConn& db);

// The partner of a document and how its lines are typed.
struct DocumentTyping {
  const char* partner;
  bool fromStock;  // lines chosen from stock in the batch lookup, else typed with a new batch
  bool isReturn;   // negative quantities, priced by hand
  bool settle;     // settled in full
};
inline constexpr DocumentTyping kReceipt{"010", false, false, false};
inline constexpr DocumentTyping kSale{"101", true, false, true};
inline constexpr DocumentTyping kPurchaseReturn{"010", true, true, true};
inline constexpr DocumentTyping kSalesReturn{"102", true, true, true};
inline constexpr DocumentTyping kTransferOut{"101", true, false, false};

// The steps that type a document's header and kTypedLines lines of goods
// drawn from the ledger's first `goods` (1 to 3 of each) into the open
// document window, delete the empty line the last Enter opened, and save.
std::string TypeDocument(const DocumentTyping& d, std::mt19937& rnd, int goods);

}  // namespace robust
