// What a lookup window needs of the window it serves: the key it publishes
// and the methods a choice is handed to. Callers are found by window name.
#pragma once

#include <string>

#include "data/db.h"
#include "ui/ui.h"

namespace lookup {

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

// The registered window of that name, loaded when it was not; null when no
// such window is registered (or name is empty).
ui::Form* CallerForm(ui::Session& session, const std::string& name);

// The caller's method side; null when it has none.
LookupCaller* CallerMethods(ui::Form* form);

// The caller's ScanKey, trimmed, read without loading the window; "" when
// the window is not registered or publishes no key.
std::string CallerKey(ui::Session& session, const std::string& name);

// Text of a text box or combo box of the caller; "" when it has none.
std::string CallerText(ui::Form& form, const std::string& control);
// Sets a caller's text box or combo box by code (its Change fires);
// nothing when it has no such control.
void SetCallerText(ui::Form& form, const std::string& control, const std::string& text);

// The caller's line grid mshResult; null when it has none.
ui::FlexGrid* CallerGrid(ui::Form& form);

}  // namespace lookup
