/*
 * Builds text images of table rows and writes operation log rows. Table and column names are
 * checked as plain identifiers before being spliced into SQL, while values are bound. Images skip
 * password columns and, for keyed reads, the first column. WriteLog trims both images, skips
 * identical non-empty ones, and stamps the row with the operator and NowText.
 */
#include "app/sharedlog.h"

#include <ctime>
#include <stdexcept>

#include "data/db.h"
#include "data/value.h"

namespace app {
namespace {

// Table and column names cannot be bound, so only plain identifiers pass.
void CheckName(std::string_view name, const char* what) {
  // Example: "Unit" and "_x9" pass; "", "9ab", "a-b" and a 65-character name fail.
  bool ok = !name.empty() && name.size() <= 64;
  for (std::size_t i = 0; ok && i < name.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(name[i]);
    bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    ok = letter || (i > 0 && c >= '0' && c <= '9');
  }
  if (!ok) throw std::invalid_argument(std::string("not a valid ") + what + " name: " + std::string(name));
}

// Compared upper-cased, so "Password" and "password" are both left out.
bool IsPasswordColumn(const std::string& name) { return value::UCase(name) == "PASSWORD"; }

// firstColumn 1 leaves out the key column; every value, the last included, ends with '|'.
void AppendImage(std::string& out, const data::Row& row, std::size_t firstColumn) {
  const auto& names = row.columns().names();
  for (std::size_t i = firstColumn; i < row.size(); ++i) {
    if (IsPasswordColumn(names[i])) continue;
    out += names[i];
    out += ':';
    out += row.at(i);
    out += '|';
  }
}

}  // namespace

std::string NowText(const SharedContext& ctx) {
  if (ctx.Now) return ctx.Now();
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  // localtime_r is the POSIX reentrant form, filling tm without shared static storage.
  localtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  return buf;
}

std::string GetRecordText(data::DbConn& db, std::string_view table, std::string_view keyColumn,
                          std::int32_t key) {
  CheckName(table, "table");
  std::optional<data::Row> row;
  if (keyColumn.empty()) {
    // A key without its column is refused rather than ignored.
    if (key != 0) throw std::invalid_argument("a record key needs its column name");
    // Ordering by rowid makes "first" the row with the lowest rowid.
    row = db.first("select * from " + std::string(table) + " order by rowid limit 1");
    std::string out;
    if (row) AppendImage(out, *row, 0);
    return out;
  }
  CheckName(keyColumn, "column");
  row = db.first("select * from " + std::string(table) + " where " + std::string(keyColumn) +
                     " = ? order by rowid limit 1",
                 {key});
  std::string out;
  if (row) AppendImage(out, *row, 1);
  return out;
}

std::string GetListText(data::DbConn& db, std::string_view table, std::string_view listNumber) {
  CheckName(table, "table");
  data::Rows rows = db.query(
      "select * from " + std::string(table) + " where listnumber = ? order by rowid", {listNumber});
  std::string out;
  for (const data::Row& row : rows) AppendImage(out, row, 1);
  return out;
}

bool WriteLog(data::DbConn& db, const SharedContext& ctx, std::string_view OperModu,
              std::string_view OperContent, std::string& OldData, std::string& NewData,
              std::string_view xNote) {
  OldData = value::Trim(OldData);
  NewData = value::Trim(NewData);
  // An empty OldData always logs, even when NewData is empty too; "a " and " a" trim to the same
  // text and write nothing.
  if (!OldData.empty() && OldData == NewData) return false;
  db.exec(
      "insert into Log (OperModu,OperMan,OperTime,OperContent,OldData,NewData,xNote) "
      "values(?,?,?,?,?,?,?)",
      {OperModu, ctx.OperName, NowText(ctx), OperContent, OldData, NewData, xNote});
  return true;
}

bool WriteLog(data::DbConn& db, const SharedContext& ctx, std::string_view OperModu,
              std::string_view OperContent, std::string_view OldData, std::string_view NewData,
              std::string_view xNote) {
  // Local copies let the trimming overload take them by reference.
  std::string before(OldData), after(NewData);
  return WriteLog(db, ctx, OperModu, OperContent, before, after, xNote);
}

bool IsLoginOperator(const SharedContext& ctx, std::string_view name) { return name == ctx.OperName; }

}  // namespace app
