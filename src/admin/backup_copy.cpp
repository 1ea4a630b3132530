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
  // The backup API copies from the open connection (its WAL pages included),
  // so the connection stays open, its cache warm. One that an earlier failure
  // left closed is opened here, never created afresh: a database that has
  // gone missing must not be replaced by an empty one in the middle of a run.
  if (!ctx.DbConn) {
    try {
      ctx.DbConn = data::DbConn::open(app::DatabaseFile(app::DataFolder(ctx)));
    } catch (const std::exception& e) {
      return e.what();
    }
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
