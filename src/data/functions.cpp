/*
 * Registers SQLite user functions that wrap the value:: helpers so the shop's SQL can call them.
 * Each scalar callback branches on the argument's storage type, reads text through argText and
 * returns text through resultText. They treat NULL differently: val gives 0.0, vbformat gives
 * empty text, and mid, ucase and lcase give NULL. The aggregate first keeps a duplicated value in
 * its aggregate context until the final call hands it back and frees it.
 */
#include "data/functions.h"

#include <sqlite3.h>

#include <string>
#include <string_view>

#include "data/value.h"

namespace data {

namespace {

// A null text pointer becomes an empty view. The length is read after the text call, so it counts
// UTF-8 bytes.
std::string_view argText(sqlite3_value* v) {
  const unsigned char* t = sqlite3_value_text(v);
  return t ? std::string_view(reinterpret_cast<const char*>(t), sqlite3_value_bytes(v)) : std::string_view();
}

void resultText(sqlite3_context* ctx, const std::string& s) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes before the temporary string goes away.
  sqlite3_result_text(ctx, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
}

// NULL becomes 0.0, so sums such as Costing - val(old.Costing) stay numeric. Numbers pass through
// unchanged as reals, so val(3) gives 3.0.
void fnVal(sqlite3_context* ctx, int, sqlite3_value** argv) {
  switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL: sqlite3_result_double(ctx, 0); return;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: sqlite3_result_double(ctx, sqlite3_value_double(argv[0])); return;
    default: sqlite3_result_double(ctx, value::Val(argText(argv[0])));
  }
}

void fnFormat(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_text(ctx, "", 0, SQLITE_STATIC);
    return;
  }
  std::string_view pattern = argText(argv[1]);
  int type = sqlite3_value_type(argv[0]);
  // Integers and reals take Format's numeric overload; text and blobs take its text overload.
  if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
    resultText(ctx, value::Format(sqlite3_value_double(argv[0]), pattern));
  } else {
    resultText(ctx, value::Format(argText(argv[0]), pattern));
  }
}

void fnMid(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(ctx);
    return;
  }
  long start = static_cast<long>(sqlite3_value_int64(argv[1]));
  // The two-argument form passes -1 as the count.
  long count = argc > 2 ? static_cast<long>(sqlite3_value_int64(argv[2])) : -1;
  // A start below 1 is read as 1, so mid(s, 0, 2) equals mid(s, 1, 2).
  if (start < 1) start = 1;
  resultText(ctx, value::Mid(argText(argv[0]), static_cast<std::size_t>(start), count));
}

void fnUCase(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
  resultText(ctx, value::UCase(argText(argv[0])));
}

void fnLCase(sqlite3_context* ctx, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
  resultText(ctx, value::LCase(argText(argv[0])));
}

// first(x): keeps a copy of the first value seen in the group.
void firstStep(sqlite3_context* ctx, int, sqlite3_value** argv) {
  // SQLite zero-fills this slot on its first allocation, so it is null until a row is kept; every
  // later row leaves it alone. A failed allocation yields null and skips the row.
  auto** slot = static_cast<sqlite3_value**>(sqlite3_aggregate_context(ctx, sizeof(sqlite3_value*)));
  if (slot && !*slot) *slot = sqlite3_value_dup(argv[0]);
}

void firstFinal(sqlite3_context* ctx) {
  // Size 0 allocates nothing, so an empty group finds no slot and returns NULL.
  auto** slot = static_cast<sqlite3_value**>(sqlite3_aggregate_context(ctx, 0));
  if (slot && *slot) {
    sqlite3_result_value(ctx, *slot);
    sqlite3_value_free(*slot);
  } else {
    sqlite3_result_null(ctx);
  }
}

}  // namespace

void registerFunctions(sqlite3* db) {
  const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
  sqlite3_create_function_v2(db, "val", 1, flags, nullptr, fnVal, nullptr, nullptr, nullptr);
  sqlite3_create_function_v2(db, "vbformat", 2, flags, nullptr, fnFormat, nullptr, nullptr, nullptr);
  sqlite3_create_function_v2(db, "mid", 2, flags, nullptr, fnMid, nullptr, nullptr, nullptr);
  // The same callback is registered under both arities and tells them apart by argc.
  sqlite3_create_function_v2(db, "mid", 3, flags, nullptr, fnMid, nullptr, nullptr, nullptr);
  sqlite3_create_function_v2(db, "ucase", 1, flags, nullptr, fnUCase, nullptr, nullptr, nullptr);
  sqlite3_create_function_v2(db, "lcase", 1, flags, nullptr, fnLCase, nullptr, nullptr, nullptr);
  sqlite3_create_function_v2(db, "first", 1, SQLITE_UTF8, nullptr, nullptr, firstStep, firstFinal, nullptr);
}

}  // namespace data
