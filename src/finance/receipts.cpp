#include "finance/receipts.h"

#include <algorithm>
#include <cstdio>

#include "data/schema.h"
#include "data/value.h"

namespace finance {

void EnsureReceiptTable(data::DbConn& db) {
  try {
    db.execSchema(data::schema::finance());
  } catch (const data::DbError&) {
  }
}

std::string NextReceiptNumber(data::DbConn& db, const std::string& date) {
  std::string day = date;
  std::erase(day, '-');
  const std::string newest = db.scalar("select listnumber from Ksj where id=(select max(id) from Ksj)");
  long seq = 1;
  if (!newest.empty() && value::Mid(newest, 3, 8) == day) seq = static_cast<long>(value::Val(value::Right(newest, 4))) + 1;
  // Past 9999 the search goes on from 0001 for a number still free.
  const long first = std::clamp(seq, 1L, 10000L);
  for (long k = 0; k < 9999; ++k) {
    const long n = (first - 1 + k) % 9999 + 1;
    char number[32];
    std::snprintf(number, sizeof number, "SJ%s%04ld", day.c_str(), n);
    if (db.scalar("select count(*) from Ksj where listnumber=?", {number}) == "0") return number;
  }
  throw data::DbError("今日收据编号已用完", 0);
}

}  // namespace finance
