// Checks of typed line values shared by the loss, opening-stock and stock
// document windows. Expiry dates: the short numeric forms yyyymm and yyyymmdd
// are spelt out, and every date accepted is kept as "YYYY-MM-DD".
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

// How the short numeric forms are read before the date test.
enum class IndateForms {
  // yyyymm with months 1..13 (13 is spelt out and fails as a date), yyyymmdd
  // with its month digits 1..31 and the day left to the date test: the
  // multi-kind document, loss and opening-stock windows.
  Lenient,
  // yyyymm with months 1..12, yyyymmdd with months 1..12 and days 1..31; any
  // other is refused as typed: the purchase-receipt and sales windows.
  Strict,
};

// Checks a typed expiry date. A 6-digit number is a year (2007..2050) and
// month (the last day is appended, February always 28); an 8-digit number a
// year, month and day. The result is valid when the text is then a calendar
// date, which is returned as "YYYY-MM-DD"; an invalid text is returned
// trimmed (or spelt out) as it stands.
IndateCheck CheckIndate(std::string_view typed, IndateForms forms = IndateForms::Lenient);

// Why a typed unit price is refused, or "" when it passes: empty, not
// numeric or beyond what books hold (a text of blanks counts as 0), below 0.
// Zero passes; "1,234.5" is 1234.5.
std::string PriceRefusal(std::string_view typed);

}  // namespace stock
