// The cash dialog's hand-over to the till receipt: the cash tendered and the
// change confirmed for a sale, and the number of that sale.
#pragma once

#include <string>

namespace app {

struct TillCash {
  virtual ~TillCash() = default;
  std::string pCash;        // "0.00" text; empty when not confirmed
  std::string pZl;          // change, "0.00" text
  std::string pListNumber;  // the sale the two belong to
};

}  // namespace app
