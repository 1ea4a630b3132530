// A consistent copy of an open database in a single file of its own.
#pragma once

#include <filesystem>

#include "data/db.h"

namespace data {

// Copies the database of `db` into `target` through SQLite's backup API, so
// the copy holds exactly the committed data (WAL pages included) and needs no
// -wal file beside it. The copy is written to a temporary file in the same
// folder, readable by its owner only, synced to the disk once whole, and then
// moved over `target`: an older file of that name is replaced only by a
// complete copy. Throws DbError with the failure's description (the target's
// path and the system's or SQLite's reason); no partial file is left behind.
void BackupTo(DbConn& db, const std::filesystem::path& target);

// Removes from `folder` what interrupted day copies left behind: files named
// as a day's copy under its temporary name ("2009-12-15.db.tmp") and their
// journal, WAL and shared-memory files. Nothing else is touched; a folder
// that cannot be read is left alone.
void RemoveBackupLeftovers(const std::filesystem::path& folder);

}  // namespace data
