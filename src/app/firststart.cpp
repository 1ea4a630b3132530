#include "app/firststart.h"

#include <string>

#include "app/password.h"

namespace app {

std::filesystem::path DatabaseFile(const std::filesystem::path& appPath) {
  return appPath / "database" / "qzrdata.db";
}

void AddDeliveredOperator(data::DbConn& db) {
  data::Transaction tx(db);
  if (db.scalar("select count(*) from OperMan") == "0") {
    db.exec("insert into OperMan(WorkNumber, Name, Tele, WorkLevel, PassWord, WorkNote, OperRight) "
            "values(?, ?, ?, ?, ?, ?, ?)",
            {"1111", "管理员", "", "", HashPassword(InitialPassword()), "", std::string(85, '1')});
  }
  tx.commit();
}

std::unique_ptr<data::DbConn> OpenOrCreateDatabase(const std::filesystem::path& appPath) {
  auto file = DatabaseFile(appPath);
  std::error_code ec;
  if (std::filesystem::exists(file, ec)) return data::DbConn::open(file);
  auto db = data::DbConn::create(file);
  AddDeliveredOperator(*db);
  return db;
}

}  // namespace app
