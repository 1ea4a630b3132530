// The hand-back from a lookup window to the window that opened it: the key
// the caller publishes and the methods a choice is handed to.
#pragma once

#include <string>

#include "data/db.h"

namespace app {

// Implemented by the windows that open a lookup window. The defaults do
// nothing, so a caller overrides only the hand-back it has.
class LookupCaller {
 public:
  virtual ~LookupCaller() = default;

  // The search key, apostrophes already removed by the caller's search.
  std::string ScanKey;

  // Customer's sales totals for the partner just chosen.
  virtual void TjCash(const std::string& prName) { (void)prName; }
  // Price reference of the goods item just chosen.
  virtual void mshRefresh(const std::string& xKey) { (void)xKey; }
  // A whole partner or goods row chosen (write-off, opening-stock entry).
  virtual void ProcResult(const data::Row& rst) { (void)rst; }
  // A whole goods row chosen (price adjustment).
  virtual void DisplayData(const data::Row& rst) { (void)rst; }
};

}  // namespace app
