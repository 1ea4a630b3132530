// The hand-back from a lookup window to the window that opened it: the key
// the caller publishes and the methods a choice is handed to. A lookup never
// reaches into the caller's controls: the caller writes its own boxes.
#pragma once

#include <string>

#include "data/db.h"
#include "ui/ui.h"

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

  // A partner chosen in the partner lookup. The caller fills its partner
  // boxes with the number first, as its change empties the others.
  virtual void PartnerChosen(const std::string& number, const std::string& pyjm, const std::string& name) {
    (void)number, (void)pyjm, (void)name;
  }
  // The price level and invoice choice of a sales partner just chosen.
  virtual void PartnerTermsChosen(const std::string& priceLevel, const std::string& makeBill) {
    (void)priceLevel, (void)makeBill;
  }

  // The line grid a goods or batch lookup fills at its current row; null
  // when the caller has none.
  virtual ui::FlexGrid* LineGrid() { return nullptr; }
  // The price level and invoice choice a line filled from a batch is priced by.
  virtual std::string LinePriceLevel() const { return {}; }
  virtual std::string LineInvoice() const { return {}; }
};

}  // namespace app
