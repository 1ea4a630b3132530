/*
 * Both runners catch only std::exception, show a critical box and return false. Anything else
 * thrown passes through them.
 */
#include "forms/trap.h"

#include <exception>

#include "ui/form.h"

namespace forms {

bool RunTrapped(ui::Form& form, const std::function<void()>& command, std::string_view message) {
  try {
    command();
    return true;
  } catch (const std::exception& e) {
    // An empty message falls back to e.what().
    form.MsgBox(message.empty() ? std::string_view(e.what()) : message, ui::vbCritical, "提示");
    return false;
  }
}

std::string ReadFailed(std::string_view what) { return "读取" + std::string(what) + "失败！"; }

bool RunRead(ui::Form& form, std::string_view what, const std::function<void()>& read) {
  try {
    read();
    return true;
  } catch (const std::exception& e) {
    form.MsgBox(ReadFailed(what) + "\n" + e.what(), ui::vbCritical, "提示");
    return false;
  }
}

}  // namespace forms
