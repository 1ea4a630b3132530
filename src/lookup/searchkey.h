// The search-key rule the lookup windows and their callers share: an empty
// key lists every row; a numeric key matches the start of the barcode (then
// the number), any other key the pinyin code (then the name) anywhere.
#pragma once

#include <string>
#include <string_view>

#include "data/db.h"
#include "forms/keysearch.h"

namespace lookup {

// The key as searched: trimmed, every apostrophe removed.
std::string CleanKey(std::string_view key);

// Runs head + " " + tail for an empty key; otherwise the rule's two tries
// (head + " <joiner> <column> like ? " + tail, the first with rows wins).
// params are bound before the key's pattern. A numeric key never tries the
// pinyin or name column; "%" and "_" in the key stay wildcards.
data::Rows ScanByKey(data::DbConn& db, std::string_view head, std::string_view tail, const data::Params& params,
                     std::string_view key, std::string_view joiner, const forms::KeyColumns& columns);

// The columns of a partner search (suppliers and customers alike).
inline constexpr forms::KeyColumns kPartnerColumns{"providernumber", "providernumber", "pyjm", "providername"};
// The columns of a goods or ledger search.
inline constexpr forms::KeyColumns kGoodsColumns{"barcode", "frugnumber", "pyjm", "frugname"};

}  // namespace lookup
