/*
 * Spells amounts in Chinese capital numerals. PlainDigits turns the value into plain decimal
 * digits at 15 significant digits. The integer part is cut into four-digit groups from the right,
 * each read by Group, and joined with 万 and 亿. The first two fraction digits become 角 and 分. The
 * file also converts single digits and checks the EAN-13 check digit.
 */
#include "app/capital.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "data/value.h"

namespace app {
namespace {

const char* const kDigits[] = {"零", "壹", "贰", "叁", "肆", "伍", "陆", "柒", "捌", "玖"};
const std::string kZero = "零";

// Integer and fraction digits of |amount| in plain decimal form, rounded to
// 15 significant digits first (never with an exponent).
void PlainDigits(double amount, std::string& whole, std::string& fraction) {
  char buf[48];
  // One digit before the point and 14 after make 15 significant digits; 0.1 + 0.2 prints as
  // "3.00000000000000e-01", giving mantissa "3" and exponent -1.
  std::snprintf(buf, sizeof buf, "%.14e", amount);
  std::string mantissa;
  for (const char* p = buf; *p && *p != 'e'; ++p) {
    if (*p >= '0' && *p <= '9') mantissa += *p;
  }
  int exponent = std::atoi(std::strchr(buf, 'e') + 1);
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
  // Traces: exponent -1 gives whole "0" and fraction "3"; 1234.5 gives mantissa "12345", whole
  // "1234" and fraction "5"; 1e5 gives mantissa "1" padded to whole "100000".
  int wholeDigits = exponent + 1;  // digits before the point
  if (wholeDigits <= 0) {
    whole = "0";
    fraction = std::string(static_cast<std::size_t>(-wholeDigits), '0') + mantissa;
  } else if (static_cast<std::size_t>(wholeDigits) >= mantissa.size()) {
    whole = mantissa + std::string(wholeDigits - mantissa.size(), '0');
    fraction.clear();
  } else {
    whole = mantissa.substr(0, wholeDigits);
    fraction = mantissa.substr(wholeDigits);
  }
}

bool EndsWithZero(const std::string& s) {
  return s.size() >= kZero.size() && s.compare(s.size() - kZero.size(), kZero.size(), kZero) == 0;
}

// One group of up to four digits (most significant first), read the way the
// low group is: a 0 gives one 零 before what follows, none at the end.
std::string Group(std::string_view digits) {
  static const char* const units[] = {"", "拾", "佰", "仟"};
  std::string out;
  for (std::size_t pos = 0; pos < digits.size(); ++pos) {
    // Reads digits from the right. For "1005": 伍, then 零伍, the second 0 adds nothing, then 壹仟零伍.
    // "1000" ends as 壹仟零, and the trailing 零 is cut, leaving 壹仟; "0000" gives "".
    int d = digits[digits.size() - 1 - pos] - '0';
    if (pos == 0) {
      out = kDigits[d];
    } else if (d != 0) {
      out = std::string(kDigits[d]) + units[pos] + out;
    } else if (out.rfind(kZero, 0) != 0) {
      out = kZero + out;
    }
  }
  if (EndsWithZero(out)) out.resize(out.size() - kZero.size());
  return out;
}

}  // namespace

std::string MoneyToChinese(double amount) {
  if (!std::isfinite(amount)) return "";
  // Zero gives a single blank, not "".
  if (amount == 0) return " ";
  if (amount < 0) {
    std::string rest = MoneyToChinese(-amount);
    return rest.empty() ? "" : "负" + rest;
  }
  std::string whole, fraction;
  PlainDigits(amount, whole, fraction);
  // 17 or more integer digits cannot be written with 万亿, so the result is "".
  if (whole.size() > 16) return "";

  std::string fractionText;
  // Digits past the second are dropped, not rounded: 1.239 gives 贰角叁分.
  if (!fraction.empty() && fraction[0] != '0') fractionText = std::string(kDigits[fraction[0] - '0']) + "角";
  if (fraction.size() >= 2) fractionText += std::string(kDigits[fraction[1] - '0']) + "分";

  // Groups of four from the units up: units, 万, 亿, 万亿.
  std::string groups[4];
  for (int g = 0; g < 4; ++g) {
    // For whole "123456789" the groups are 6789, 2345 and 1, and group 3 stays empty.
    std::size_t end = whole.size() > static_cast<std::size_t>(4 * g) ? whole.size() - 4 * g : 0;
    std::size_t begin = end > 4 ? end - 4 : 0;
    if (end > 0) groups[g] = Group(std::string_view(whole).substr(begin, end - begin));
  }
  // 10^12 leaves groups 0 to 2 empty and group 3 "壹", so yi is "壹万", giving 壹万亿元; 10^8 gives 壹亿元.
  std::string yi = groups[3].empty() ? groups[2] : groups[3] + "万" + groups[2];
  std::string wan = groups[1].empty() ? "" : groups[1] + "万";
  std::string integer = (yi.empty() ? "" : yi + "亿") + wan + groups[0];
  // Group("0") is "", so an amount under 1 has no 元: 0.5 gives 伍角.
  if (integer.empty()) return fractionText;
  return integer + "元" + fractionText;
}

std::string MoneyToChinese(std::string_view amount) {
  const auto number = value::ReadNumber(amount);
  return number ? MoneyToChinese(*number) : "";
}

std::string DigitToChinese(double digit) {
  for (int d = 0; d <= 9; ++d) {
    // The comparison is exact, so 3.5 matches no digit.
    if (digit == d) return kDigits[d];
  }
  return "";
}

bool VerifyBarcode(std::string_view code) {
  if (code.size() != 13) return false;
  int total = 0;
  for (std::size_t i = 0; i < 13; ++i) {
    if (code[i] < '0' || code[i] > '9') return false;
    // Even positions weigh 1 and odd ones 3; the check digit is (10 - total % 10) % 10, so a total
    // of 90 needs 0.
    if (i < 12) total += (code[i] - '0') * (i % 2 == 0 ? 1 : 3);
  }
  int check = (10 - total % 10) % 10;
  return code[12] - '0' == check;
}

}  // namespace app
