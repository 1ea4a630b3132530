// The operation log and the text images of records it keeps, plus the test
// that a name belongs to the logged-in operator.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace data {
class DbConn;
}

namespace app {

// What the shared writers take from the run-time state: who is logged in,
// the start-up date, the current period label and the clock.
struct SharedContext {
  std::string OperName;
  std::string TodayText;  // start-up date "YYYY-MM-DD"
  std::string CurPeriod;  // e.g. "2024年03月"
  // Current "YYYY-MM-DD hh:mm:ss"; when unset the system's local clock is read.
  std::function<std::string()> Now;
};

// The current date and time "YYYY-MM-DD hh:mm:ss" from ctx.Now, or from the
// local clock when it is unset.
std::string NowText(const SharedContext& ctx);

// Image of one row: "name:value|" per column after the first (the row key),
// found by `keyColumn = key`; the first matching row only. With an empty
// keyColumn and key 0, the first row of the table with every column (one-row
// tables such as Unit). Password columns are never imaged. "" when no row.
// Throws std::invalid_argument on a malformed table or column name, or on an
// empty keyColumn with a non-zero key; data::DbError on an unknown one.
std::string GetRecordText(data::DbConn& db, std::string_view table,
                          std::string_view keyColumn, std::int32_t key);

// Image of every row whose listnumber is `listNumber`, each row's columns but
// the first, rows following one another in the order they were written.
// "" when there are none. Throws as GetRecordText does.
std::string GetListText(data::DbConn& db, std::string_view table, std::string_view listNumber);

// Trims OldData and NewData in place; when both are non-empty and equal
// nothing is written, otherwise one Log row is inserted with ctx.OperName and
// the current time. Returns whether a row was written. Database errors are
// thrown to the caller.
bool WriteLog(data::DbConn& db, const SharedContext& ctx, std::string_view OperModu,
              std::string_view OperContent, std::string& OldData, std::string& NewData,
              std::string_view xNote);
// The same for images the caller does not keep (literals, temporaries).
bool WriteLog(data::DbConn& db, const SharedContext& ctx, std::string_view OperModu,
              std::string_view OperContent, std::string_view OldData, std::string_view NewData,
              std::string_view xNote);

// True when name equals ctx.OperName exactly (letter case and blanks count).
bool IsLoginOperator(const SharedContext& ctx, std::string_view name);

}  // namespace app
