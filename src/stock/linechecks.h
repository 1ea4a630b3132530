// Checks of typed line values shared by the loss and opening-stock windows.
// Expiry dates: the short numeric forms yyyymm and yyyymmdd are spelt out,
// and every date accepted is kept as "YYYY-MM-DD".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace stock {

struct IndateCheck {
  bool valid = false;
  // The text to write back into the field; nullopt when the typed text is
  // refused before any rewrite (empty, shorter than 6, a 7-digit number, a
  // year outside 2007..2050 or a month out of range) and the field stays.
  std::optional<std::string> text;
};

// Checks a typed expiry date. A 6-digit number is a year and month (months
// 1..13 pass this step; the last day is appended, February always 28); an
// 8-digit number a year, month (1..31) and day. The result is valid when the
// text is then a calendar date, which is returned as "YYYY-MM-DD"; an invalid
// text is returned trimmed (or rewritten) as it stands.
IndateCheck CheckIndate(std::string_view typed);

// Why a typed unit price is refused, or "" when it passes: empty, not
// numeric or beyond what books hold (a text of blanks counts as 0), below 0.
// Zero passes; "1,234.5" is 1234.5.
std::string PriceRefusal(std::string_view typed);

}  // namespace stock
