#include "bench/storegen_util.h"

#include <cstdio>

#include "data/db.h"
#include "data/value.h"

namespace bench {

Insert::Insert(sqlite3* db, const char* sql) : db_(db) {
  if (sqlite3_prepare_v2(db, sql, -1, &st_, nullptr) != SQLITE_OK)
    throw data::DbError(sqlite3_errmsg(db), sqlite3_errcode(db));
}

Insert::~Insert() { sqlite3_finalize(st_); }

void Insert::run(std::initializer_list<const std::string*> values) {
  int i = 0;
  for (const std::string* v : values) {
    ++i;
    if (v)
      sqlite3_bind_text(st_, i, v->data(), static_cast<int>(v->size()), SQLITE_STATIC);
    else
      sqlite3_bind_null(st_, i);
  }
  const int rc = sqlite3_step(st_);
  sqlite3_reset(st_);
  if (rc != SQLITE_DONE) throw data::DbError(sqlite3_errmsg(db_), rc);
}

std::string Money(std::int64_t cents) { return value::NumText(static_cast<double>(cents) / 100.0); }

std::string DayText(int year, int month, int day) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year, month, day);
  return buf;
}

std::string DayCode(int year, int month, int day) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d", year, month, day);
  return buf;
}

}  // namespace bench
