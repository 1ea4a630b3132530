// The database the program is delivered with: made on the first start when
// database/qzrdata.db is missing under the program's folder.
#pragma once

#include <filesystem>
#include <memory>

#include "data/db.h"

namespace app {

// database/qzrdata.db under the program's folder.
std::filesystem::path DatabaseFile(const std::filesystem::path& appPath);

// Opens the program's database; when the file is missing, creates it with
// every table and the delivered administrator (work number 1111, "管理员",
// every right, the initial password). Throws data::DbError on failure.
std::unique_ptr<data::DbConn> OpenOrCreateDatabase(const std::filesystem::path& appPath);

// Adds the delivered administrator to an empty operator table.
void AddDeliveredOperator(data::DbConn& db);

}  // namespace app
