#include "data/backup.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "data/value.h"

namespace data {

namespace {

[[noreturn]] void failSystem(const std::filesystem::path& target, int error) {
  throw DbError(target.string() + ": " + std::strerror(error), SQLITE_CANTOPEN);
}

// Writes the copy into `file` (already made, empty, owner-only). The file
// keeps its temporary name until it is whole, so it is written with no
// journal and no syncs of its own; it is synced once, whole, at the end.
void copyInto(sqlite3* source, const std::filesystem::path& file, const std::filesystem::path& target) {
  sqlite3* dest = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &dest, SQLITE_OPEN_READWRITE, nullptr);
  auto fail = [&](int code) {
    std::string why = dest ? sqlite3_errmsg(dest) : sqlite3_errstr(code);
    sqlite3_close_v2(dest);
    throw DbError(target.string() + ": " + why, code);
  };
  if (rc != SQLITE_OK) fail(rc);
  sqlite3_busy_timeout(dest, 5000);
  rc = sqlite3_exec(dest, "pragma journal_mode=off; pragma synchronous=off", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) fail(rc);
  sqlite3_backup* b = sqlite3_backup_init(dest, "main", source, "main");
  if (!b) fail(sqlite3_errcode(dest));
  rc = sqlite3_backup_step(b, -1);
  sqlite3_backup_finish(b);
  if (rc != SQLITE_DONE) fail(rc);
  rc = sqlite3_errcode(dest);
  if (rc != SQLITE_OK) fail(rc);
  // The source's WAL mark came over with its pages: the copy is a plain
  // single file, whatever opens it next sets its own journal.
  rc = sqlite3_exec(dest, "pragma journal_mode=delete", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) fail(rc);
  rc = sqlite3_close(dest);
  if (rc != SQLITE_OK) {
    dest = nullptr;
    fail(rc);
  }
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0) {
    int error = errno;
    if (fd >= 0) ::close(fd);
    failSystem(target, error);
  }
  ::close(fd);
}

// Makes a rename in `folder` last: its entry is synced.
void syncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void BackupTo(DbConn& db, const std::filesystem::path& target) {
  const std::filesystem::path temp = target.string() + ".tmp";
  ::unlink(temp.c_str());
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) failSystem(target, errno);
  ::close(fd);
  try {
    copyInto(db.handle(), temp, target);
  } catch (...) {
    ::unlink(temp.c_str());
    throw;
  }
  if (std::rename(temp.c_str(), target.c_str()) != 0) {
    int error = errno;
    ::unlink(temp.c_str());
    failSystem(target, error);
  }
  syncFolder(target.parent_path());
}

namespace {

// Is `name` what an interrupted day copy leaves: "YYYY-MM-DD.db.tmp" or that
// file's journal, WAL or shared-memory file?
bool IsLeftover(const std::string& name) {
  const std::string day = name.substr(0, 10);
  if (name.size() <= 10 || !value::IsDate(day) || day[4] != '-' || day[7] != '-') return false;
  const std::string rest = name.substr(10);
  for (const char* tail : {"", "-journal", "-wal", "-shm"})
    if (rest == std::string(".db.tmp") + tail) return true;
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

}  // namespace data
