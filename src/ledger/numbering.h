// Document numbers: a two-letter prefix, the day of saving as YYYYMMDD and a
// four-digit daily sequence.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "data/db.h"

namespace ledger {

// The tables that keep numbered documents. Fixed names, never user text.
enum class NumberTable { Instore, Charge, ProtectFrug, Pay, PriceAdjust, Ksj, InitCash };

// How one kind of document draws its number.
struct NumberRule {
  NumberTable table = NumberTable::Instore;
  std::string prefix;  // "RK", "FY", ...
  // The sequence continues from the newest row (highest id) with this
  // prefix; with anyPrefix from the newest row of the table whatever its
  // prefix (receipts). Numbers already present in the table are passed over.
  bool anyPrefix = false;
  // Every document takes sequence 0001 (opening balances), whether or not
  // the number is present.
  bool alwaysFirst = false;
};

// The rules the system uses.
NumberRule InstoreRule(std::string prefix);   // RK RT XS XT DB YS ZP in instore
NumberRule OpeningStockRule();                // QC in instore
NumberRule ChargeRule();                      // FY in Charge
NumberRule ProtectRule();                     // YH in ProtectFrug
NumberRule PayRule(std::string prefix);       // SK or FK write-offs in pay
NumberRule PriceAdjustRule();                 // TJ in PriceAdjust
NumberRule ReceiptRule();                     // SJ in Ksj: newest receipt whatever prefix
NumberRule OpeningBalanceRule(std::string prefix);  // SK or FK in InitCash: always 0001

// The day's sequence has reached 9999: no number is left for this prefix
// today. Nothing has been written; what() is the message to show.
class SequenceExhausted : public std::runtime_error {
 public:
  explicit SequenceExhausted(const std::string& prefix);
  const std::string& prefix() const { return prefix_; }

 private:
  std::string prefix_;
};

// The message of SequenceExhausted.
inline constexpr const char* kSequenceExhaustedText = "今日单据编号已用完（最大9999），无法保存！";

// The next number of the rule for the day `today` ("YYYY-MM-DD" or
// "YYYYMMDD"). When the newest row of the prefix carries the same day, the
// sequence continues from its last four digits; otherwise it starts at 0001.
// Either way it walks on past numbers present in the table, so a number is
// never handed out while a row holds it (but under alwaysFirst). Reads
// only; throws SequenceExhausted instead of going past 9999, data::DbError
// on a failed statement.
std::string NextListNumber(data::DbConn& db, const NumberRule& rule, std::string_view today);

}  // namespace ledger
