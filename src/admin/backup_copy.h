// Copying the program's database into a folder, one copy per day.
#pragma once

#include <filesystem>
#include <string>

#include "app/context.h"

namespace admin {

// The name of the copy made on `day` ("YYYY-MM-DD"): the day and ".db".
std::string BackupFileName(const std::string& day);

// Writes a consistent copy of the database of the shared connection into
// `folder` under BackupFileName(day), replacing an older copy of that name;
// leftovers of interrupted copies in the folder are removed first. The
// connection stays open; one left closed by an earlier failure is opened
// again first (when that fails, ctx.DbConn stays empty and a later call tries
// again). Returns "" when done, otherwise the failure's description. Refuses,
// touching nothing, while a transaction is open on the connection: the copy
// would hold its work not yet committed.
std::string BackupDatabase(app::AppContext& ctx, const std::string& folder, const std::string& day);

}  // namespace admin
