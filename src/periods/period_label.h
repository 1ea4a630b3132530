// Accounting periods: the six-character code kept in TreasurerPeriod and the
// label ("2009年12月") every ledger row records.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace periods {

// Label of a code: its first four characters, "年", its last two, "月"
// (surrounding blanks removed first).
std::string LabelFromCode(std::string_view code);

struct Period {
  std::string label;  // 2010年01月
  std::string code;   // 201001
};

// The month after a label; nullopt when the label holds no year of four
// digits and month 1..12 (no period set yet).
std::optional<Period> NextPeriod(std::string_view label);

}  // namespace periods
