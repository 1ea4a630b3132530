// A window's command run under its error trap: the saves, voids and deletes
// of the windows, and their reads outside a save (an opening, a query, a
// search, a lookup). The failure texts the windows share live here.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ui {
class Form;
}

namespace forms {

// A save, modification or deletion that failed.
inline constexpr const char* kEntryError = "数据录入错误！";

// Runs `command`; a failure in it (a statement the database refuses, a value
// it cannot convert) ends the command where it happened and shows `message`
// with the stop icon and the title "提示", or the error's own description when
// `message` is empty. Writes in a failed transaction are rolled back by then.
// Returns false after a failure.
bool RunTrapped(ui::Form& form, const std::function<void()>& command, std::string_view message = {});

// What a failed read says: "读取" `what` "失败！" ("读取商品信息失败！").
std::string ReadFailed(std::string_view what);

// Runs `read`; a failure in it ends the read where it happened and shows
// ReadFailed(`what`) with the error's own description on a second line, stop
// icon, title "提示". A scratch table's transaction is rolled back by then; the
// window stays as the read left it. Returns false after a failure.
bool RunRead(ui::Form& form, std::string_view what, const std::function<void()>& read);

}  // namespace forms
