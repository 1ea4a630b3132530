/*
 * Locates the data folder and its database. On first start it builds the database under a ".new"
 * name and seeds the delivered rows in one transaction. It then renames the file into place and
 * opens it again.
 */
#include "app/firststart.h"

#include "app/password.h"
#include "app/runstate.h"

namespace app {

namespace fs = std::filesystem;

fs::path DataFolder(const RunState& state) { return state.DataPath.empty() ? state.AppPath : state.DataPath; }

fs::path DatabaseFile(const fs::path& dataPath) { return dataPath / "database" / "qzrdata.db"; }

fs::path DefaultBackupFolder(const fs::path& dataPath) { return dataPath / "backup"; }

void AddDeliveredRows(data::DbConn& db, const std::string& today) {
  data::Transaction tx(db);
  // Each seed row is added only to an empty table, so running this again adds nothing twice.
  if (db.scalar("select count(*) from OperMan") == "0") {
    db.exec("insert into OperMan(WorkNumber, Name, Tele, WorkLevel, PassWord, WorkNote, OperRight) "
            "values(?, ?, ?, ?, ?, ?, ?)",
            {"1111", "管理员", "", "", HashPassword(InitialPassword()), "", std::string(85, '1')});
  }
  if (db.scalar("select count(*) from TreasurerPeriod") == "0") {
    // The code of today's month; flag 0: the initial period is still to be set.
    const std::string code = today.substr(0, 4) + today.substr(5, 2);
    db.exec("insert into TreasurerPeriod (treasurerperiod, flag) values(?, 0)", {code});
  }
  if (db.scalar("select count(*) from initflag") == "0") db.exec("insert into initflag (flag) values(0)");
  tx.commit();
}

std::unique_ptr<data::DbConn> OpenOrCreateDatabase(const fs::path& dataPath, const std::string& today) {
  const auto file = DatabaseFile(dataPath);
  std::error_code ec;
  if (fs::exists(file, ec)) return data::DbConn::open(file);
  // Built under another name and renamed when whole.
  fs::path part = file;
  part += ".new";
  // Clears files left by an earlier cut-short attempt, including the -wal and -shm files beside
  // it; errors are ignored through ec.
  for (const char* extra : {"", "-wal", "-shm"}) fs::remove(fs::path(part.string() + extra), ec);
  {
    // The inner scope closes the new connection before the rename, so the file is complete and no
    // longer held open when it moves.
    auto db = data::DbConn::create(part);
    AddDeliveredRows(*db, today);
  }
  fs::rename(part, file);
  return data::DbConn::open(file);
}

}  // namespace app
