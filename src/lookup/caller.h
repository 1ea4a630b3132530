// Finding the window a lookup serves: by its registered name, with the
// hand-back interface it implements.
#pragma once

#include <string>

#include "app/lookupcaller.h"
#include "ui/ui.h"

namespace lookup {

// The registered window of that name, loaded when it was not; null when no
// such window is registered (or name is empty).
ui::Form* CallerForm(ui::Session& session, const std::string& name);

// The caller's hand-back side; null when it has none.
app::LookupCaller* CallerMethods(ui::Form* form);

// The caller's ScanKey, trimmed, read without loading the window; "" when
// the window is not registered or publishes no key.
std::string CallerKey(ui::Session& session, const std::string& name);

}  // namespace lookup
