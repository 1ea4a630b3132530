/*
 * Finds the window a lookup serves by its registered name: CallerForm returns the form (null when
 * unregistered), CallerMethods casts it to the hand-back interface, and CallerKey reads its
 * trimmed ScanKey.
 */
#include "lookup/caller.h"

#include "data/value.h"

namespace lookup {

ui::Form* CallerForm(ui::Session& session, const std::string& name) {
  if (name.empty() || !session.forms().has(name)) return nullptr;
  return &session.forms().get(name);
}

app::LookupCaller* CallerMethods(ui::Form* form) { return dynamic_cast<app::LookupCaller*>(form); }

std::string CallerKey(ui::Session& session, const std::string& name) {
  if (name.empty() || !session.forms().has(name)) return {};
  ui::Form& form = session.forms().instance(name);
  if (auto* caller = dynamic_cast<app::LookupCaller*>(&form)) return value::Trim(caller->ScanKey);
  return {};
}

}  // namespace lookup
