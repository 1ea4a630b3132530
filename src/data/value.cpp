#include "data/value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <utility>

// All conversions go through <charconv>: it ignores the C locale, which Qt
// sets from the environment and which would turn the point into a comma.

namespace value {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Power of ten of the leading digit of the plain number text, roughly: tells
// an overflow (positive) from an underflow when the text is out of range.
int Magnitude(std::string_view t) {
  // Examples: "123.4" gives 3; "0.00123" gives -2, because the integer part adds nothing and the
  // two zeros after the point each subtract 1; "1e400" gives 1 + 400 = 401.
  std::size_t i = 0;
  if (i < t.size() && t[i] == '-') ++i;
  int mag = 0;
  bool leading = true;
  for (; i < t.size() && IsDigit(t[i]); ++i) {
    if (t[i] != '0') leading = false;
    if (!leading) ++mag;
  }
  if (i < t.size() && t[i] == '.') {
    // The loop runs only while leading zeros last. The while below skips the remaining fraction
    // digits.
    for (++i; leading && i < t.size() && IsDigit(t[i]); ++i) {
      if (t[i] == '0') --mag;
      else leading = false;
    }
    while (i < t.size() && IsDigit(t[i])) ++i;
  }
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    long exp = 0;
    std::string_view e = t.substr(i + 1);
    if (!e.empty() && e.front() == '+') e.remove_prefix(1);
    auto [p, ec] = std::from_chars(e.data(), e.data() + e.size(), exp);
    // An exponent too long for a long takes ±100000 by its sign. The clamp then keeps the sum and
    // the int cast from overflowing.
    if (ec == std::errc::result_out_of_range) exp = e.front() == '-' ? -100000 : 100000;
    mag += static_cast<int>(std::clamp(exp, -100000L, 100000L));
  }
  return mag;
}

// Converts the plain number text t (no blanks, no '+', no commas). A value
// too large for a double gives false; one too small reads as 0.
bool ToDouble(std::string_view t, double* out) {
  double v = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // from_chars reports overflow and underflow with the same error, so Magnitude tells them apart:
  // "1e400" (magnitude 401) fails, while "1e-400" (magnitude -399) reads as 0.
  if (ec == std::errc::result_out_of_range) {
    if (Magnitude(t) > 0) return false;
    v = 0;
  } else if (ec != std::errc() || end != t.data() + t.size()) {
    return false;
  }
  *out = v + 0.0;  // no negative zero
  return true;
}

// Parses the whole text by the numeric grammar: blanks, sign, digits with
// thousands commas between them, one point, exponent, blanks. `plain` gets
// the text without blanks, '+' and commas.
bool ParseNumber(std::string_view s, double* out, std::string* plain = nullptr) {
  // Only spaces are trimmed here; a tab makes the text non-numeric, while Val skips it.
  std::size_t i = 0, n = s.size();
  while (i < n && s[i] == ' ') ++i;
  while (n > i && s[n - 1] == ' ') --n;
  std::string buf;
  buf.reserve(n - i);
  // A '+' is dropped because from_chars does not accept a leading plus sign.
  if (i < n && (s[i] == '+' || s[i] == '-')) {
    if (s[i] == '-') buf += '-';
    ++i;
  }
  bool digits = false;
  while (i < n) {
    if (IsDigit(s[i])) {
      buf += s[i++];
      digits = true;
    } else if (s[i] == ',' && digits && i + 1 < n && IsDigit(s[i + 1])) {
      ++i;
    } else {
      break;
    }
  }
  if (i < n && s[i] == '.') {
    buf += s[i++];
    while (i < n && IsDigit(s[i])) {
      buf += s[i++];
      digits = true;
    }
  }
  // A lone sign or point has no digits and fails. ".5" and "5." both pass.
  if (!digits) return false;
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    buf += s[i++];
    if (i < n && (s[i] == '+' || s[i] == '-')) buf += s[i++];
    // An exponent needs a digit, so "1e" and "1e+" fail.
    if (i >= n || !IsDigit(s[i])) return false;
    while (i < n && IsDigit(s[i])) buf += s[i++];
  }
  // Anything left over fails, for example a second point, a letter or an inner blank.
  if (i != n) return false;
  double v = 0;
  if (!ToDouble(buf, &v)) return false;
  if (out) *out = v;
  if (plain) *plain = std::move(buf);
  return true;
}

// Does the plain number text fit a shop's books: below 10^15 and with at
// most 15 significant digits?
bool FitsBooks(std::string_view t) {
  // "123456789012345" passes (15 digits, leading power 14). "1000000000000000" fails (power 15).
  // "0.1234567890123456" fails (16 significant digits). Trailing zeros do not count, so "1.500"
  // has 2 digits.
  if (!t.empty() && t.front() == '-') t.remove_prefix(1);
  const std::size_t e = t.find_first_of("eE");
  std::string_view mantissa = t.substr(0, e);
  long exp = 0;
  if (e != std::string_view::npos) {
    std::string_view x = t.substr(e + 1);
    if (!x.empty() && x.front() == '+') x.remove_prefix(1);
    auto [p, ec] = std::from_chars(x.data(), x.data() + x.size(), exp);
    if (ec == std::errc::result_out_of_range) exp = x.front() == '-' ? -100000 : 100000;
    exp = std::clamp(exp, -100000L, 100000L);
  }
  std::string digits;
  long whole = 0;  // digits before the point
  bool point = false;
  for (char c : mantissa) {
    if (c == '.') {
      point = true;
    } else {
      digits += c;
      if (!point) ++whole;
    }
  }
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return true;  // zero
  const std::size_t last = digits.find_last_not_of('0');
  // Example "0.05e3": digits "005", whole 1, first 2, exp 3, giving 1 + 3 - 1 - 2 = 1, and the
  // value is 50.
  const long highest = whole + exp - 1 - static_cast<long>(first);  // power of ten of the leading digit
  return last - first + 1 <= 15 && highest <= 14;
}

// A number as its 15 significant decimal digits: digit i stands for
// 10^(point - 1 - i). This is the value every rounding works on.
struct Decimal {
  std::string digits;
  int point = 0;
};

Decimal ToDecimal(double x) {
  Decimal d;
  x = std::fabs(x);
  if (x == 0) {
    d.digits = "0";
    d.point = 1;
    return d;
  }
  char buf[40];
  // Scientific format with precision 14 gives one digit before the point and 14 after, 15 in all.
  // For example, 1234.5 becomes "1.23450000000000e+03", so the digits are "123450000000000" and
  // point = 3 + 1 = 4. The sign is dropped above, and callers add it back.
  auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
  std::string_view t(buf, res.ptr - buf);  // d.ddddddddddddddde+XX
  d.digits.reserve(15);
  d.digits += t[0];
  std::size_t e = t.find('e');
  d.digits.append(t.substr(2, e - 2));
  int exp = 0;
  const char* ep = t.data() + e + 1;
  if (*ep == '+') ++ep;
  std::from_chars(ep, t.data() + t.size(), exp);
  d.point = exp + 1;
  return d;
}

// Rounds half away from zero, keeping `decimals` places (may be negative).
Decimal RoundDecimal(Decimal d, int decimals) {
  // keep counts the digits that stay. For 1234.5 with 0 decimals, keep is 4, digit '5' rounds up,
  // and the result is "1235". For 0.6 with 0 decimals, keep is 0, all digits go, and the carry
  // inserts "1" at point 1.
  int keep = d.point + decimals;
  int n = static_cast<int>(d.digits.size());
  if (keep >= n) return d;
  if (keep < 0) return Decimal{"0", 1};
  bool up = d.digits[keep] >= '5';
  d.digits.resize(keep);
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
    if (i >= 0) {
      ++d.digits[i];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.point;
    }
  }
  if (d.digits.find_first_not_of('0') == std::string::npos) return Decimal{"0", 1};
  return d;
}

bool IsZero(const Decimal& d) { return d.digits.find_first_not_of('0') == std::string::npos; }

// Digit of the rounded value at 10^(point - 1 - i); outside the kept digits 0.
char DigitAt(const Decimal& d, int i) {
  // Positions outside the kept digits read as '0'. This lets Apply ask for integer digits beyond
  // them (1e20 has point 21) or for decimals past the rounding.
  return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0';
}

// One section of a number pattern such as "#,##0.00" or "￥0.00%".
struct NumberSection {
  std::string prefix, suffix;
  int min_int = 0;
  int min_dec = 0, max_dec = 0;
  bool point = false, group = false, percent = false;
};

// Example "#,##0.00": the ',' after a placeholder sets group, the '0' sets min_int 1, and the two
// '0's after the point give min_dec and max_dec 2. Once any literal follows a placeholder, it goes
// to suffix, and later placeholders count as literals. Only an unquoted '%' sets percent.
NumberSection ParseSection(std::string_view p) {
  NumberSection s;
  bool seen = false;  // a placeholder or the point has been read
  auto literal = [&](std::string_view t) { (seen ? s.suffix : s.prefix).append(t); };
  for (std::size_t i = 0; i < p.size(); ++i) {
    char c = p[i];
    if (c == '"') {
      std::size_t end = p.find('"', i + 1);
      if (end == std::string_view::npos) end = p.size();
      literal(p.substr(i + 1, end - i - 1));
      i = end;
    } else if (c == '\\' && i + 1 < p.size()) {
      literal(p.substr(++i, 1));
    } else if ((c == '0' || c == '#') && s.suffix.empty()) {
      seen = true;
      if (!s.point) {
        if (c == '0') ++s.min_int;
      } else {
        ++s.max_dec;
        // min_dec follows the last '0', so "0.#0" keeps two decimals.
        if (c == '0') s.min_dec = s.max_dec;
      }
    } else if (c == '.' && !s.point && s.suffix.empty()) {
      seen = s.point = true;
    } else if (c == ',' && seen && !s.point && s.suffix.empty()) {
      s.group = true;
    } else {
      if (c == '%') s.percent = true;
      literal(p.substr(i, 1));
    }
  }
  return s;
}

// Formats |d| (already rounded) by the section; no sign.
std::string Apply(const NumberSection& s, const Decimal& d) {
  std::string ip;
  for (int i = 0; i < d.point; ++i) ip += DigitAt(d, i);
  std::size_t nz = ip.find_first_not_of('0');
  // Leading zeros are stripped and min_int pads them back: 0.5 gives ".5" under "#.##" and "0.5"
  // under "0.##".
  ip.erase(0, nz == std::string::npos ? ip.size() : nz);
  if (static_cast<int>(ip.size()) < s.min_int) ip.insert(0, s.min_int - ip.size(), '0');
  std::string out = s.prefix;
  for (std::size_t i = 0; i < ip.size(); ++i) {
    // A comma goes before each group of three counted from the right: "1234567" becomes
    // "1,234,567".
    if (s.group && i > 0 && (ip.size() - i) % 3 == 0) out += ',';
    out += ip[i];
  }
  if (s.point) {
    std::string frac;
    for (int j = 0; j < s.max_dec; ++j) frac += DigitAt(d, d.point + j);
    while (static_cast<int>(frac.size()) > s.min_dec && frac.back() == '0') frac.pop_back();
    out += '.';
    out += frac;
  }
  out += s.suffix;
  return out;
}

bool IsNumberPattern(std::string_view p) {
  // Any '0' or '#', quoted ones included, makes the pattern numeric; "yyyy-mm-dd" has none, so it
  // is a date pattern.
  return p.find_first_of("0#") != std::string_view::npos;
}

// Date and time of a text "YYYY-MM-DD[ hh:mm[:ss]]" or "hh:mm[:ss]".
struct DateTime {
  // These defaults mean a time-only text formats with the date 1899-12-30, and a date-only text
  // formats with time 00:00:00.
  int year = 1899, month = 12, day = 30;
  int hour = 0, minute = 0, second = 0;
};

// Reads 1 to `max` digits at s[*i] into *out.
bool ReadInt(std::string_view s, std::size_t* i, int max, int* out) {
  std::size_t start = *i;
  int v = 0;
  // Reading stops after max digits, so "12345" with max 4 reads 1234 and leaves "5" for the
  // caller's checks.
  while (*i < s.size() && IsDigit(s[*i]) && *i - start < static_cast<std::size_t>(max)) {
    v = v * 10 + (s[(*i)++] - '0');
  }
  *out = v;
  return *i > start;
}

int DaysInMonth(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // 1900 is not a leap year; 2000 is.
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// Date part "YYYY-M-D" or "YYYY/M/D" starting at *i.
bool ParseDatePart(std::string_view s, std::size_t* i, DateTime* dt) {
  std::size_t start = *i;
  // The year must be exactly four digits and above 0000.
  if (!ReadInt(s, i, 4, &dt->year) || *i - start != 4 || dt->year < 1) return false;
  if (*i >= s.size() || (s[*i] != '-' && s[*i] != '/')) return false;
  char sep = s[(*i)++];
  // The second separator must match the first, so "2024-01/05" fails. Month and day take one or
  // two digits.
  if (!ReadInt(s, i, 2, &dt->month) || *i >= s.size() || s[(*i)++] != sep) return false;
  if (!ReadInt(s, i, 2, &dt->day)) return false;
  // The day is checked against its month, so 2023-02-29 fails.
  return dt->month >= 1 && dt->month <= 12 && dt->day >= 1 &&
         dt->day <= DaysInMonth(dt->year, dt->month);
}

// Time part "h:mm[:ss]" starting at *i.
bool ParseTimePart(std::string_view s, std::size_t* i, DateTime* dt) {
  // Hour and minute are required and seconds are optional. "24:00" fails the range check.
  if (!ReadInt(s, i, 2, &dt->hour) || *i >= s.size() || s[(*i)++] != ':') return false;
  if (!ReadInt(s, i, 2, &dt->minute)) return false;
  if (*i < s.size() && s[*i] == ':') {
    ++*i;
    if (!ReadInt(s, i, 2, &dt->second)) return false;
  }
  return dt->hour < 24 && dt->minute < 60 && dt->second < 60;
}

bool ParseDateTime(std::string_view text, DateTime* dt) {
  std::string_view s = text;
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  std::size_t i = 0;
  // A text is time-only when it has a colon and no date separator.
  if (s.find(':') != std::string_view::npos && s.find_first_of("-/") == std::string_view::npos) {
    return ParseTimePart(s, &i, dt) && i == s.size();
  }
  if (!ParseDatePart(s, &i, dt)) return false;
  if (i == s.size()) return true;
  // Only blanks may part date and time, so "2024-01-05T10:00" fails.
  if (s[i] != ' ') return false;
  while (i < s.size() && s[i] == ' ') ++i;
  return ParseTimePart(s, &i, dt) && i == s.size();
}

void AppendPadded(std::string* out, int v, int width) {
  std::string t = std::to_string(v);
  // Padding only widens: year 12345 with width 4 stays "12345".
  if (static_cast<int>(t.size()) < width) out->append(width - t.size(), '0');
  out->append(t);
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Date tokens as the original read them, letter case ignored: yyyy, yy,
// m/mm (minutes right after an hour or before a second), d/dd, h/hh, n/nn, s/ss.
std::string FormatDate(const DateTime& dt, std::string_view p) {
  std::string out;
  bool after_hour = false;
  for (std::size_t i = 0; i < p.size();) {
    char c = Lower(p[i]);
    std::size_t run = 1;
    while (i + run < p.size() && Lower(p[i + run]) == c) ++run;
    switch (c) {
      case 'y':
        // Any run shorter than four is the two-digit year, so 2024 gives "24".
        if (run >= 4) AppendPadded(&out, dt.year, 4);
        else AppendPadded(&out, dt.year % 100, 2);
        break;
      case 'm': {
        std::size_t next = i + run;
        while (next < p.size() && !IsLetter(p[next])) ++next;
        // 'm' means minutes when the letter token before it was 'h' or the next letter token is
        // 's'. So "hh:mm" and "mm:ss" give minutes, and "yyyy-mm-dd" gives the month.
        bool minute = after_hour || (next < p.size() && Lower(p[next]) == 's');
        AppendPadded(&out, minute ? dt.minute : dt.month, run >= 2 ? 2 : 1);
        break;
      }
      case 'd': AppendPadded(&out, dt.day, run >= 2 ? 2 : 1); break;
      case 'h': AppendPadded(&out, dt.hour, run >= 2 ? 2 : 1); break;
      case 'n': AppendPadded(&out, dt.minute, run >= 2 ? 2 : 1); break;
      case 's': AppendPadded(&out, dt.second, run >= 2 ? 2 : 1); break;
      // Other characters, unknown letters included, are copied as written.
      default: out.append(p.substr(i, run)); break;
    }
    // Non-letter tokens leave after_hour as it was, so the ':' in "hh:mm" does not clear it.
    if (IsLetter(c)) after_hour = c == 'h';
    i += run;
  }
  return out;
}

// Counting bytes that are not 10xxxxxx counts UTF-8 code points, provided the text is valid UTF-8.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte offset of the character `index` (0-based); the size when past the end.
std::size_t ByteOffset(std::string_view s, std::size_t index) {
  std::size_t i = 0;
  for (; i < s.size(); ++i) {
    // The post-decrement compares first. For "a中b" with index 2: 'a' gives index 1, the lead byte
    // of '中' gives 0 after its test, its continuation bytes are skipped, and 'b' at byte 4 is
    // returned.
    if (!IsContinuation(s[i]) && index-- == 0) return i;
  }
  return s.size();
}

}  // namespace

// Reads the longest numeric prefix after spaces, tabs and line breaks. "12abc" gives 12, "abc"
// gives 0, "1,234" gives 1, and "1e" gives 1 because an exponent without digits is left out. Text
// too large for a double gives 0.
double Val(std::string_view text) {
  std::size_t i = 0, n = text.size();
  while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n')) ++i;
  std::string_view s = text.substr(i);
  std::size_t j = 0;
  bool neg = false;
  if (j < s.size() && (s[j] == '+' || s[j] == '-')) neg = s[j++] == '-';
  std::size_t start = j;
  bool digits = false;
  while (j < s.size() && IsDigit(s[j])) ++j, digits = true;
  if (j < s.size() && s[j] == '.') {
    ++j;
    while (j < s.size() && IsDigit(s[j])) ++j, digits = true;
  }
  if (!digits) return 0;
  std::size_t mantissa_end = j;
  if (j < s.size() && (s[j] == 'e' || s[j] == 'E')) {
    std::size_t k = j + 1;
    if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
    if (k < s.size() && IsDigit(s[k])) {
      while (k < s.size() && IsDigit(s[k])) ++k;
      mantissa_end = k;
    }
  }
  double v = 0;
  if (!ToDouble(s.substr(start, mantissa_end - start), &v)) return 0;
  // Adding 0.0 turns "-0" into +0.
  return neg ? -v + 0.0 : v;
}

// Uses the same strict grammar as ReadNumber: " 1,234.5 " passes and "" fails.
bool IsNumeric(std::string_view text) { return ParseNumber(text, nullptr); }

std::optional<double> ReadNumber(std::string_view text) {
  double v = 0;
  if (!ParseNumber(text, &v)) return std::nullopt;
  return v;
}

std::optional<double> ReadAmount(std::string_view text) {
  double v = 0;
  std::string plain;
  // Rejects numbers beyond the books' range or precision: "1e15" and "0.1234567890123456" give
  // nullopt.
  if (!ParseNumber(text, &v, &plain) || !FitsBooks(plain)) return std::nullopt;
  return v;
}

double BoxNumber(std::string_view text) {
  double v = 0;
  // Tries the strict grammar first, then Val's prefix: "1,234" gives 1234, while "1,234x" gives 1
  // because Val stops at the comma.
  return ParseNumber(text, &v) ? v : Val(text);
}

std::string PlainNumber(std::string_view text) {
  double v = 0;
  std::string plain;
  if (!ParseNumber(text, &v, &plain)) return Trim(text);
  // " +1,234.50 " becomes "1234.50". Exponent forms are rewritten by NumText: "1.5e3" becomes
  // "1500". Text that is not numeric is only trimmed.
  if (plain.find_first_of("eE") != std::string::npos) return NumText(v);
  return plain;
}

std::string NumText(double number) {
  // Catches -0.0 as well, which to_chars would print as "-0".
  if (number == 0) return "0";
  char buf[40];
  // General format with 15 significant digits behaves like "%.15g": 0.1 gives "0.1", and 1e20
  // gives "1e+20", which becomes "1E+20" below.
  auto res = std::to_chars(buf, buf + sizeof buf, number, std::chars_format::general, 15);
  std::string out(buf, res.ptr);
  for (char& c : out) {
    if (c == 'e') c = 'E';
  }
  return out;
}

std::string Format(double number, std::string_view pattern) {
  if (!std::isfinite(number) || !IsNumberPattern(pattern)) return NumText(number);
  std::string_view sections[3];
  int count = 0;
  bool quoted = false;
  std::size_t from = 0;
  // The pattern splits at unquoted ';' into positive, negative and zero sections, at most three.
  // The loop runs to i == size to close the last one. For example, "0.00;(0.00)" gives two
  // sections.
  for (std::size_t i = 0; i <= pattern.size() && count < 3; ++i) {
    if (i < pattern.size() && pattern[i] == '"') quoted = !quoted;
    if (i == pattern.size() || (pattern[i] == ';' && !quoted)) {
      sections[count++] = pattern.substr(from, i - from);
      from = i + 1;
    }
  }
  NumberSection sec = ParseSection(sections[0]);
  Decimal d = ToDecimal(number);
  // Percent moves the point two places: 0.125 under "0.0%" becomes 12.5 and prints "12.5%".
  if (sec.percent) d.point += 2;
  Decimal r = RoundDecimal(d, sec.max_dec);
  // Zero is judged after rounding with the first section's decimals, so -0.001 under
  // "0.00;(0.00);-" reaches the zero section.
  bool zero = IsZero(r);
  if (number < 0 && !zero && count >= 2 && !sections[1].empty()) {
    NumberSection neg = ParseSection(sections[1]);
    Decimal dn = ToDecimal(number);
    if (neg.percent) dn.point += 2;
    // The negative section formats |number| with its own rounding and adds no minus sign; its
    // literals show the sign, so -5 under "0;(0)" gives "(5)".
    return Apply(neg, RoundDecimal(dn, neg.max_dec));
  }
  if (zero && count >= 3 && !sections[2].empty()) {
    NumberSection z = ParseSection(sections[2]);
    return Apply(z, Decimal{"0", 1});
  }
  std::string out = Apply(sec, r);
  // A value that rounds to zero loses its sign: -0.001 is "0.00".
  return number < 0 && !zero ? "-" + out : out;
}

std::string Format(std::string_view text, std::string_view pattern) {
  if (IsNumberPattern(pattern)) {
    double v = 0;
    // Text that is not a strict number comes back unchanged. A date pattern formats "2024-3-5"
    // under "yyyy-mm-dd" as "2024-03-05", and unparseable dates also come back as they were.
    return ParseNumber(text, &v) ? Format(v, pattern) : std::string(text);
  }
  DateTime dt;
  if (!ParseDateTime(text, &dt)) return std::string(text);
  return FormatDate(dt, pattern);
}

double RoundEven(double number) {
  // Doubles at or above 2^52 are already whole and return unchanged.
  if (!std::isfinite(number) || std::fabs(number) >= 4503599627370496.0) return number;
  double r = std::floor(number);
  double diff = number - r;
  // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. For -2.5, floor is -3, diff is
  // 0.5, and fmod(-3, 2) is -1, so the result rounds up to -2.
  if (diff > 0.5 || (diff == 0.5 && std::fmod(r, 2.0) != 0)) r += 1;
  return r + 0.0;
}

double RoundHalfUp(double number, int decimals) {
  if (!std::isfinite(number) || number == 0) return number + 0.0;
  // Rounding works on decimal digits, so 2.675, stored just below itself in binary, reads as
  // "267500000000000" and rounds to 2.68.
  Decimal r = RoundDecimal(ToDecimal(number), decimals);
  if (IsZero(r)) return 0;
  // For 2.68 the digits "268" with point 1 become "0.268e1", which from_chars reads back as 2.68.
  std::string t = (number < 0 ? "-0." : "0.") + r.digits + "e" + std::to_string(r.point);
  double v = 0;
  std::from_chars(t.data(), t.data() + t.size(), v);
  return v;
}

// Only spaces are removed, so tabs and line breaks stay.
std::string Trim(std::string_view text) { return RTrim(LTrim(text)); }

std::string LTrim(std::string_view text) {
  std::size_t i = text.find_first_not_of(' ');
  return i == std::string_view::npos ? std::string() : std::string(text.substr(i));
}

std::string RTrim(std::string_view text) {
  std::size_t i = text.find_last_not_of(' ');
  return i == std::string_view::npos ? std::string() : std::string(text.substr(0, i + 1));
}

std::string UCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    // Only ASCII letters change, so UTF-8 bytes pass through as they are.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

std::string LCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = Lower(c);
  return out;
}

std::size_t Len(std::string_view text) {
  std::size_t n = 0;
  for (char c : text) n += !IsContinuation(c);
  return n;
}

std::string Left(std::string_view text, std::size_t count) {
  // A count past the end returns the whole text, because ByteOffset then returns the size.
  return std::string(text.substr(0, ByteOffset(text, count)));
}

std::string Right(std::string_view text, std::size_t count) {
  std::size_t len = Len(text);
  if (count >= len) return std::string(text);
  return std::string(text.substr(ByteOffset(text, len - count)));
}

std::string Mid(std::string_view text, std::size_t start, long count) {
  // start is 1-based and 0 counts as 1. A start past the end gives "", and a negative count takes
  // the rest of the text.
  std::size_t from = ByteOffset(text, start > 0 ? start - 1 : 0);
  std::string_view rest = text.substr(from);
  if (count < 0) return std::string(rest);
  return std::string(rest.substr(0, ByteOffset(rest, static_cast<std::size_t>(count))));
}

bool IsDate(std::string_view text, std::string* normalised) {
  std::string_view s = text;
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  DateTime dt;
  std::size_t i = 0;
  // Takes a date only, with no time, and normalises it: "2024/3/5" becomes "2024-03-05".
  if (!ParseDatePart(s, &i, &dt) || i != s.size()) return false;
  if (normalised) *normalised = FormatDate(dt, "yyyy-mm-dd");
  return true;
}

}  // namespace value
