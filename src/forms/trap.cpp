#include "forms/trap.h"

#include <exception>

#include "ui/form.h"

namespace forms {

bool RunTrapped(ui::Form& form, const std::function<void()>& command, std::string_view message) {
  try {
    command();
    return true;
  } catch (const std::exception& e) {
    form.MsgBox(message.empty() ? std::string_view(e.what()) : message, ui::vbCritical, "提示");
    return false;
  }
}

}  // namespace forms
