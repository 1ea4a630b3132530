// The data folder and the database the program is delivered with: made on
// the first start when database/qzrdata.db is missing under the data folder.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "data/db.h"

namespace app {

struct RunState;

// The folder of the books: DataPath, or AppPath when no data folder was given.
std::filesystem::path DataFolder(const RunState& state);

// database/qzrdata.db under the data folder.
std::filesystem::path DatabaseFile(const std::filesystem::path& dataPath);

// Where a backup goes unless the user picks another folder: backup under the
// data folder.
std::filesystem::path DefaultBackupFolder(const std::filesystem::path& dataPath);

// Opens the program's database; when the file is missing, creates it with
// every table and the delivered rows (AddDeliveredRows), today being the
// date "YYYY-MM-DD" of the start. The new file appears only once it is
// complete: a start cut short leaves no database without its operator.
// Throws data::DbError on failure.
std::unique_ptr<data::DbConn> OpenOrCreateDatabase(const std::filesystem::path& dataPath, const std::string& today);

// The rows a new database holds, each added only to an empty table, in one
// transaction: the administrator (work number 1111, "管理员", every right, the
// initial password), the period of today's month not yet set (flag 0) and the
// initialisation state 0.
void AddDeliveredRows(data::DbConn& db, const std::string& today);

}  // namespace app
