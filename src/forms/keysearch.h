// The key search of goods: a numeric key finds the rows whose
// barcode, then (when none) goods number, begins with it; any other key the
// rows whose pinyin code, then (when none) name, contains it.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/db.h"
#include "forms/grid.h"
#include "ui/ui.h"

namespace forms {

// The columns the rule tries, in the statement's own spelling.
struct KeyColumns {
  const char* barcode;
  const char* number;
  const char* pyjm;
  const char* name;
};

// The key with every apostrophe removed.
std::string DropApostrophes(std::string_view key);

// The mode a search box runs its query in: 0 (every row, the key unused)
// when it holds blanks only, 1 (search by its text) otherwise.
int SearchMode(std::string_view typed);

// Patterns of a search key: "key%" (begins with) and "%key%" (contains).
std::string BeginsWith(const std::string& key);
std::string Contains(const std::string& key);

// One statement of the rule with its values, the pattern last.
struct KeyTry {
  std::string sql;
  data::Params params;
};

// The rule's two tries for the key, in order: head + " <joiner> <column>
// like ? " + tail. "%" and "_" in the key stay wildcards.
std::array<KeyTry, 2> KeyTries(std::string_view head, std::string_view tail, const data::Params& params,
                               const std::string& key, std::string_view joiner, const KeyColumns& columns);

// A list's records into the grid, at most kMaxListRows (ShowNumberedQueryUpTo):
// without a key those of head + " " + tail, otherwise those of the rule's
// first try that finds any (" and <column> like ?"); `each` is handed the
// records of the statement that found them. No rows when nothing was found.
Shown ShowListByKey(ui::FlexGrid& grid, data::DbConn& db, std::string_view head, std::string_view tail,
                    const data::Params& params, const std::optional<std::string>& key, const KeyColumns& columns,
                    const EachRecord& each = {});

// Runs head + " <joiner> <column> like ? " + tail for the rule's two tries
// (params first, the pattern last) and returns the first result with rows,
// or the last, empty one (naming its columns). joiner is "where" or "and". "%" and "_" in the key stay
// wildcards.
data::Rows FindByKey(data::DbConn& db, std::string_view head, std::string_view tail, const data::Params& params,
                     const std::string& key, std::string_view joiner, const KeyColumns& columns);

}  // namespace forms
