#include "admin/backup_copy.h"

#include <filesystem>

#include "app/firststart.h"
#include "data/backup.h"

namespace admin {

namespace {

constexpr const char* kConnectionBusy = "数据库正在使用中，请稍后再备份！";

}  // namespace

std::string BackupFileName(const std::string& day) { return day + ".db"; }

std::string BackupDatabase(app::AppContext& ctx, const std::string& folder, const std::string& day) {
  if (ctx.DbConn && ctx.DbConn->inTransaction()) return kConnectionBusy;
  const std::filesystem::path file = ctx.DbConn ? ctx.DbConn->file() : app::DatabaseFile(app::DataFolder(ctx));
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
  data::RemoveBackupLeftovers(folder);
  try {
    data::BackupTo(*ctx.DbConn, std::filesystem::path(folder) / BackupFileName(day));
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

}  // namespace admin
