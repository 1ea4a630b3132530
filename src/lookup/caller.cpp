#include "lookup/caller.h"

#include "data/value.h"
#include "forms/look.h"

namespace lookup {

ui::Form* CallerForm(ui::Session& session, const std::string& name) {
  if (name.empty() || !session.forms().has(name)) return nullptr;
  return &session.forms().get(name);
}

LookupCaller* CallerMethods(ui::Form* form) { return dynamic_cast<LookupCaller*>(form); }

std::string CallerKey(ui::Session& session, const std::string& name) {
  if (name.empty() || !session.forms().has(name)) return {};
  ui::Form& form = session.forms().instance(name);
  if (auto* caller = dynamic_cast<LookupCaller*>(&form)) return value::Trim(caller->ScanKey);
  return {};
}

std::string CallerText(ui::Form& form, const std::string& control) {
  ui::Control* c = form.control(control);
  return c ? forms::FieldText(*c) : std::string();
}

void SetCallerText(ui::Form& form, const std::string& control, const std::string& text) {
  if (ui::Control* c = form.control(control)) forms::SetFieldText(*c, text);
}

ui::FlexGrid* CallerGrid(ui::Form& form) { return dynamic_cast<ui::FlexGrid*>(form.control("mshResult")); }

}  // namespace lookup
