#include "admin/backup_copy.h"

#include <filesystem>

#include "app/firststart.h"
#include "data/backup.h"
#include "data/value.h"

namespace admin {

namespace {

constexpr const char* kConnectionBusy = "数据库正在使用中，请稍后再备份！";

// Is `name` what an interrupted copy of ours leaves: a day's copy under its
// temporary name ("2009-12-15.db.tmp") or that file's journal, WAL or
// shared-memory file?
bool IsLeftover(const std::string& name) {
  const std::string day = name.substr(0, 10);
  if (name.size() <= 10 || !value::IsDate(day) || day[4] != '-' || day[7] != '-') return false;
  const std::string rest = name.substr(10);
  const std::string temp = BackupFileName("") + ".tmp";
  for (const char* tail : {"", "-journal", "-wal", "-shm"})
    if (rest == temp + tail) return true;
  return false;
}

}  // namespace

void RemoveBackupLeftovers(const std::filesystem::path& folder) {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code ignored;
    if (IsLeftover(it->path().filename().string()) && it->is_regular_file(ignored))
      std::filesystem::remove(it->path(), ignored);
  }
}

std::string BackupFileName(const std::string& day) { return day + ".db"; }

std::string BackupDatabase(app::AppContext& ctx, const std::string& folder, const std::string& day) {
  if (ctx.DbConn && ctx.DbConn->inTransaction()) return kConnectionBusy;
  const std::filesystem::path file = ctx.DbConn ? ctx.DbConn->file() : app::DatabaseFile(ctx.AppPath);
  // Closing checkpoints the WAL into the file; the copy itself goes through
  // the backup API of the reopened connection, so it is consistent either way.
  ctx.DbConn.reset();
  try {
    // Never created afresh here: a database that has gone missing must not be
    // replaced by an empty one in the middle of a run.
    ctx.DbConn = data::DbConn::open(file);
  } catch (const std::exception& e) {
    return e.what();
  }
  // A copy killed midway left its partial file (up to the database's size)
  // and journal here: cleared before this one is written.
  RemoveBackupLeftovers(folder);
  try {
    data::BackupTo(*ctx.DbConn, std::filesystem::path(folder) / BackupFileName(day));
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

}  // namespace admin
