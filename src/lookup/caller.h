// What a lookup window needs of the window it serves: the key it publishes
// and the methods a choice is handed to. Callers are found by window name.
#pragma once

#include <string>

#include "app/lookupcaller.h"
#include "data/db.h"
#include "ui/ui.h"

namespace lookup {

using app::LookupCaller;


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
