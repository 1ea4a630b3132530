/*
 * Turns a stored period code into its label, and works out the code and label of the month after a
 * given label.
 */
#include "periods/period_label.h"

#include <cctype>

#include "data/value.h"

namespace periods {

namespace {

bool allDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char ch : s)
    if (!std::isdigit(static_cast<unsigned char>(ch))) return false;
  return true;
}

std::string twoDigits(int month) {
  std::string m = "0" + std::to_string(month);
  // This keeps the last two characters: 3 gives "03", and 12 gives "12" (taken from "012").
  return m.substr(m.size() - 2);
}

}  // namespace

std::string LabelFromCode(std::string_view code) {
  std::string c = value::Trim(code);
  return value::Left(c, 4) + "年" + value::Right(c, 2) + "月";
}

std::optional<Period> NextPeriod(std::string_view label) {
  std::string yearText = value::Left(label, 4);
  std::string monthText = value::Mid(label, 6, 2);
  if (!allDigits(yearText) || !allDigits(monthText)) return std::nullopt;
  int year = std::stoi(yearText);
  int month = std::stoi(monthText);
  if (month < 1 || month > 12) return std::nullopt;
  // December rolls over: month 12 of year Y gives month 01 of year Y+1.
  if (++month > 12) {
    month = 1;
    ++year;
  }
  std::string y = std::to_string(year);
  return Period{y + "年" + twoDigits(month) + "月", y + twoDigits(month)};
}

}  // namespace periods
