/*
 * Normalises typed expiry dates and vets typed unit prices. Short all-digit dates are
 * range-checked and spelt out as "YYYY-MM-DD" before a calendar test, which decides validity.
 */
#include "stock/linechecks.h"

#include "data/value.h"

namespace stock {

namespace {

// The first four characters, "-", characters 5 and 6, "-", the last two.
std::string Spelt(const std::string& t) { return t.substr(0, 4) + "-" + t.substr(4, 2) + "-" + t.substr(t.size() - 2); }

}  // namespace

IndateCheck CheckIndate(std::string_view typed, IndateForms forms) {
  const bool strict = forms == IndateForms::Strict;
  std::string t = value::Trim(typed);
  // Under 6 characters the result is invalid and leaves the field as typed.
  if (value::Len(t) < 6) return {};
  if (value::IsNumeric(t)) {
    // A numeric text with a sign, point or other non-digit is refused when it has 6 or 8
    // characters.
    const bool digits = t.find_first_not_of("0123456789") == std::string::npos;
    if (t.size() == 7) return {};
    if (t.size() == 6 || t.size() == 8) {
      if (!digits) return {};
      const int year = std::stoi(t.substr(0, 4));
      const int month = std::stoi(t.substr(4, 2));
      if (year < 2007 || year > 2050) return {};
      if (t.size() == 6) {
        // "202402" gives month 2 and becomes "20240228", then "2024-02-28"; "202413" passes here
        // only when lenient and fails the date test.
        if (month < 1 || month > (strict ? 12 : 13)) return {};
        switch (month) {
          case 1: case 3: case 5: case 7: case 8: case 10: case 12: t += "31"; break;
          case 4: case 6: case 9: case 11: t += "30"; break;
          case 2: t += "28"; break;
          default: break;  // 13 stays and fails as a date
        }
      } else if (strict) {
        const int day = std::stoi(t.substr(6, 2));
        if (month < 1 || month > 12 || day < 1 || day > 31) return {};
      } else if (month < 1 || month > 31) {
        return {};
      }
      t = Spelt(t);
    }
  }
  std::string normalised;
  // A text of any other length, numeric or not, reaches this test unchanged apart from trimming.
  if (value::IsDate(t, &normalised)) return {true, normalised};
  return {false, t};
}

std::string PriceRefusal(std::string_view typed) {
  const std::string trimmed = value::Trim(typed);
  // The untrimmed text is tested, so a text of blanks passes this check and counts as 0 below.
  if (typed.empty()) return "【单价】不能为空！";
  if (!trimmed.empty() && !value::ReadAmount(trimmed)) return "【单价】应输入数字！";
  // A negative amount is refused, but 0 passes.
  if (value::BoxNumber(trimmed) < 0) return "【单价】应大于零！";
  return {};
}

}  // namespace stock
