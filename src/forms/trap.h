// A window's command run under its error trap, as the saves, voids and
// deletes of the windows are.
#pragma once

#include <functional>
#include <string_view>

namespace ui {
class Form;
}

namespace forms {

// Runs `command`; a failure in it (a statement the database refuses, a value
// it cannot convert) ends the command where it happened and shows `message`
// with the stop icon and the title "提示", or the error's own description when
// `message` is empty. Writes in a failed transaction are rolled back by then.
// Returns false after a failure.
bool RunTrapped(ui::Form& form, const std::function<void()>& command, std::string_view message = {});

}  // namespace forms
