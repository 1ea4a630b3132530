// Copying the program's database into a folder, one copy per day.
#pragma once

#include <filesystem>
#include <string>

#include "app/context.h"

namespace admin {

// The name of the copy made on `day` ("YYYY-MM-DD"): the day and ".db".
std::string BackupFileName(const std::string& day);

// Closes the shared connection, opens it again on the same file, and writes a
// consistent copy of the database into `folder` under BackupFileName(day),
// replacing an older copy of that name; leftovers of interrupted copies in
// the folder are removed first. Returns "" when done, otherwise the
// failure's description, with the connection open again (unless reopening
// was itself the failure: then ctx.DbConn stays empty and a later call tries
// to open it again). Refuses, touching nothing, while a transaction is open
// on the connection, since closing it would undo that work.
std::string BackupDatabase(app::AppContext& ctx, const std::string& folder, const std::string& day);

}  // namespace admin
