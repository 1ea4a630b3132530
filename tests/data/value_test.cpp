/*
 * Tests the value helpers that turn box text into numbers and back, format numbers and dates by
 * display patterns, round, trim and slice text by characters. Each test walks a table of typed
 * inputs and expected outputs and names the failing input in its message. The ReadNumber test also
 * checks the rule that ties the readers together: a number written plainly must still read back as
 * the same value.
 */
#include "data/value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

// Val reads the longest number at the start after blanks and stops at the first character that
// cannot continue it. For example, "2.5E-1kg" gives 0.25 and "1,234" gives 1. An exponent with no
// digits is dropped ("1e" gives 1), a sign followed by a space reads nothing, and out-of-range
// text such as "1e999" or "1e-999" gives 0.
TEST(ValueVal, ReadsTheLeadingNumberAndZeroWhenThereIsNone) {
  struct {
    const char* text;
    double want;
  } cases[] = {
      {".50", 0.5},     {"12abc", 12},     {"", 0},         {"abc", 0},
      {"  -3.5x", -3.5}, {"+7", 7},        {"1.2.3", 1.2},  {"0012", 12},
      {"1e3", 1000},    {"2.5E-1kg", 0.25}, {"1e", 1},      {"1e+", 1},
      {"-", 0},         {"- 5", 0},        {".", 0},        {"1,234", 1},
      {"\t 5", 5},      {"37.50", 37.5},   {"1e999", 0},    {"1e-999", 0},
      {"123456789012345678", 123456789012345678.0},
  };
  for (const auto& c : cases) EXPECT_EQ(value::Val(c.text), c.want) << '"' << c.text << '"';
  // 0 and -0 compare equal, so the sign must be checked on its own.
  EXPECT_FALSE(std::signbit(value::Val("-0"))) << "no negative zero";
}

// The whole text, blanks trimmed, must be one number. Commas are allowed only between digits
// ("12," and "1,,2" fail), a tab is not a blank though Val skips it, and an exponent that
// overflows is refused while one that underflows is accepted.
TEST(ValueIsNumeric, AcceptsOneNumberWithBlanksAroundIt) {
  struct {
    const char* text;
    bool want;
  } cases[] = {
      {"0012", true},   {"1.5", true},    {" 12 ", true},   {"1e3", true},
      {"1E+3", true},   {"-2.5e-3", true}, {"+.5", true},   {"5.", true},
      {"1,234", true},  {"1,234.50", true}, {"12.50", true}, {"-0", true},
      {"12a", false},   {"a12", false},   {"-", false},     {"", false},
      {"   ", false},   {".", false},     {"1e", false},    {"1e+", false},
      {"12 3", false},  {"1.2.3", false}, {",12", false},   {"12,", false},
      {"1,,2", false},  {"1.2,3", false}, {"- 5", false},   {"inf", false},
      {"nan", false},   {"0x10", false},  {"\t12", false},  {"１２", false},
      {"12中", false},  {"1e999", false}, {"1e-999", true},
  };
  for (const auto& c : cases) EXPECT_EQ(value::IsNumeric(c.text), c.want) << '"' << c.text << '"';
}

// A box checked with IsNumeric is read whole, and a money box refuses what
// no shop's books hold; the stored text is the same number written plainly.
TEST(ValueReadNumber, ReadsTheWholeNumberTheCheckAccepted) {
  // number is ReadNumber's result and empty where IsNumeric refuses. amount is also refused from
  // 1e15 in size or past 15 significant digits ("1234567890123.456" has 16). box falls back to
  // Val. plain drops commas and "+" but keeps zeros as typed.
  struct {
    const char* text;
    std::optional<double> number, amount;
    double box;
    const char* plain;
  } cases[] = {
      {"1,234.5", 1234.5, 1234.5, 1234.5, "1234.5"},
      {" 1,000 ", 1000, 1000, 1000, "1000"},
      {"+12.50", 12.5, 12.5, 12.5, "12.50"},
      {"0012", 12, 12, 12, "0012"},
      {"-1e3", -1000, -1000, -1000, "-1000"},
      {"999999999999999", 999999999999999.0, 999999999999999.0, 999999999999999.0, "999999999999999"},
      {"1234567890123.45", 1234567890123.45, 1234567890123.45, 1234567890123.45, "1234567890123.45"},
      {"0.000000000000001", 1e-15, 1e-15, 1e-15, "0.000000000000001"},
      {"1e15", 1e15, std::nullopt, 1e15, "1E+15"},
      {"1e308", 1e308, std::nullopt, 1e308, "1E+308"},
      {"-1,000,000,000,000,000", -1e15, std::nullopt, -1e15, "-1000000000000000"},
      {"1234567890123.456", 1234567890123.456, std::nullopt, 1234567890123.456, "1234567890123.456"},
      {"0.1234567890123456", 0.1234567890123456, std::nullopt, 0.1234567890123456, "0.1234567890123456"},
      {"12abc", std::nullopt, std::nullopt, 12, "12abc"},
      {" abc ", std::nullopt, std::nullopt, 0, "abc"},
      {"1e999", std::nullopt, std::nullopt, 0, "1e999"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(value::ReadNumber(c.text), c.number) << '"' << c.text << '"';
    EXPECT_EQ(value::ReadAmount(c.text), c.amount) << '"' << c.text << '"';
    EXPECT_EQ(value::BoxNumber(c.text), c.box) << '"' << c.text << '"';
    EXPECT_EQ(value::PlainNumber(c.text), c.plain) << '"' << c.text << '"';
    // Val of the plain text must give the parsed number, or, for refused text, what Val reads from
    // plain itself. For example, "1,234.5" becomes "1234.5", which reads 1234.5.
    EXPECT_EQ(value::Val(value::PlainNumber(c.text)), c.number.value_or(value::Val(c.plain))) << c.text;
  }
}

// 3*12.1 is not exactly 36.3 as a double, yet it prints "36.3" once cut to 15 significant digits.
// Exponent form starts at 1e15 and below 1e-4, with a two-digit exponent ("1E-05").
TEST(ValueNumText, WritesAtMostFifteenDigitsInTheShortestForm) {
  struct {
    double number;
    const char* want;
  } cases[] = {
      {3 * 12.1, "36.3"},   {-37.50, "-37.5"},  {0, "0"},           {-0.0, "0"},
      {100, "100"},         {2.5, "2.5"},       {0.1 + 0.2, "0.3"}, {-3, "-3"},
      {1e20, "1E+20"},      {1e15, "1E+15"},    {123456789012345, "123456789012345"},
      {1234567890123456, "1.23456789012346E+15"}, {0.0001, "0.0001"}, {1e-5, "1E-05"},
      {1.0 / 3, "0.333333333333333"},
  };
  for (const auto& c : cases) EXPECT_EQ(value::NumText(c.number), c.want) << c.number;
}

// 2.675 is held as a double just below 2.675 yet gives "2.68", so rounding works on the 15-digit
// decimal value. "#" drops a lone leading zero, "%" multiplies by 100, quoted text is literal, ";"
// separates the negative and zero sections, and a result that rounds to zero loses its sign.
TEST(ValueFormat, RoundsHalfAwayFromZeroOnTheDecimalValue) {
  struct {
    double number;
    const char* pattern;
    const char* want;
  } cases[] = {
      {2.675, "0.00", "2.68"},      {1.005, "0.00", "1.01"},     {-2.675, "0.00", "-2.68"},
      {0, "0.00", "0.00"},          {0.5, "0.00", "0.50"},       {-37.5, "0.00", "-37.50"},
      {1234567.891, "0.00", "1234567.89"}, {0.285, "0.00", "0.29"}, {-0.005, "0.00", "-0.01"},
      {-0.001, "0.00", "0.00"},     {-0.0, "0.00", "0.00"},      {1e-20, "0.00", "0.00"},
      {1e20, "0.00", "100000000000000000000.00"},
      {123456789012.345, "0.00", "123456789012.35"},
      {0.5, "#.00", ".50"},         {0, "#.00", ".00"},          {-0.5, "#.00", "-.50"},
      {12.345, "#.00", "12.35"},    {1, "#.00", "1.00"},         {-0.004, "#.00", ".00"},
      {0.995, "#.00", "1.00"},      {0.5, "#0.00", "0.50"},      {0, "#0.00", "0.00"},
      {1234567.891, "#,##0.00", "1,234,567.89"}, {-1234.5, "#,##0.00", "-1,234.50"},
      {999.995, "#,##0.00", "1,000.00"}, {100, "#,##0.00", "100.00"}, {0, "#,##0.00", "0.00"},
      {2.5, "0", "3"},              {-2.5, "0", "-3"},           {0.4, "0", "0"},
      {-0.4, "0", "0"},             {0, "#", ""},                {12, "0000", "0012"},
      {1, "#.##", "1."},            {1.5, "0.##", "1.5"},        {0.125, "0.00%", "12.50%"},
      {1234.5, "￥#,##0.00", "￥1,234.50"}, {3, "0.00\"元\"", "3.00元"},
      {-1.5, "0.00;(0.00)", "(1.50)"}, {1.5, "0.00;(0.00)", "1.50"},
      {0, "0.00;(0.00);\"零\"", "零"},
      {36.3, "YYYY-MM-DD", "36.3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(value::Format(c.number, c.pattern), c.want) << c.number << " by " << c.pattern;
  }
}

// Only text IsNumeric accepts is formatted, so "12abc" comes back untouched, while " 0012 " by "0"
// gives "12".
TEST(ValueFormat, FormatsNumericTextAndLeavesOtherTextAsItIs) {
  struct {
    const char* text;
    const char* pattern;
    const char* want;
  } cases[] = {
      {"12.5", "0.00", "12.50"},     {" 0012 ", "0", "12"},     {"2.675", "0.00", "2.68"},
      {"1,234.5", "#,##0.00", "1,234.50"}, {"0", "#.00", ".00"}, {"-.5", "#.00", "-.50"},
      {"abc", "0.00", "abc"},        {"", "#.00", ""},          {"12abc", "0.00", "12abc"},
      {"中文", "#.00", "中文"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(value::Format(std::string_view(c.text), c.pattern), c.want)
        << '"' << c.text << "\" by " << c.pattern;
  }
}

// Dates may use "-" or "/" with one-digit parts. mm after hh means minutes, a missing time reads
// 00:00:00, and text that is not a date, such as "20080531", or an impossible day like February 30
// comes back as given.
TEST(ValueFormat, WritesDateAndTimeTextByItsPattern) {
  struct {
    const char* text;
    const char* pattern;
    const char* want;
  } cases[] = {
      {"2008-05-31 14:03:09", "YYYY-MM-DD", "2008-05-31"},
      {"2008-05-31 14:03:09", "hh:mm:ss", "14:03:09"},
      {"2008-05-31 14:03:09", "YYYYMMDD", "20080531"},
      {"2008-05-31", "yyyy年mm月", "2008年05月"},
      {"2008-5-1", "yyyy-mm-dd", "2008-05-01"},
      {"2008/05/31", "YYYY-MM-DD", "2008-05-31"},
      {"2008-05-31", "yyyy", "2008"},
      {"2008-05-31", "yyyy-mm", "2008-05"},
      {"2008-05-31", "hh:mm:ss", "00:00:00"},
      {"2008-05-31 9:05", "hh:nn", "09:05"},
      {"2008-02-30", "YYYY-MM-DD", "2008-02-30"},
      {"not a date", "YYYY-MM-DD", "not a date"},
      {"20080531", "YYYY-MM-DD", "20080531"},
      {"", "YYYY-MM-DD", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(value::Format(std::string_view(c.text), c.pattern), c.want)
        << '"' << c.text << "\" by " << c.pattern;
  }
}

// 4503599627370495.5 is held exactly and lies halfway between two integers, so it goes to the even
// 4503599627370496.
TEST(ValueRoundEven, TakesHalvesToTheEvenNeighbour) {
  struct {
    double number, want;
  } cases[] = {
      {0.5, 0},  {1.5, 2},   {2.5, 2},   {3.5, 4},   {-2.5, -2}, {-3.5, -4},
      {2.4, 2},  {2.6, 3},   {-2.6, -3}, {7, 7},     {1e16, 1e16},
      {4503599627370495.5, 4503599627370496.0},
  };
  for (const auto& c : cases) EXPECT_EQ(value::RoundEven(c.number), c.want) << c.number;
  // -0.4 rounds to zero, which must come back without a sign.
  EXPECT_FALSE(std::signbit(value::RoundEven(-0.4))) << "no negative zero";
}

TEST(ValueRoundHalfUp, RoundsTheFifteenDigitValueAwayFromZero) {
  struct {
    double number;
    int decimals;
    double want;
  } cases[] = {
      {2.675, 2, 2.68},  {1.005, 2, 1.01}, {-2.675, 2, -2.68}, {0.125, 2, 0.13},
      {1234.5, 0, 1235}, {-0.5, 0, -1},    {0.285, 2, 0.29},   {1.0049999, 2, 1.0},
      {1e20, 2, 1e20},   {1250, -2, 1300}, {0.4, 0, 0},        {99.995, 2, 100},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(value::RoundHalfUp(c.number, c.decimals), c.want) << c.number << " at " << c.decimals;
  }
  EXPECT_FALSE(std::signbit(value::RoundHalfUp(-0.001, 2))) << "no negative zero";
}

// Only the ASCII space is trimmed; tabs and the ideographic space stay on both sides.
TEST(ValueTrim, RemovesBlanksOnly) {
  const char* cases[][4] = {
      // text, Trim, LTrim, RTrim
      {"  a b  ", "a b", "a b  ", "  a b"},
      {"\ta\t", "\ta\t", "\ta\t", "\ta\t"},
      {"　中　", "　中　", "　中　", "　中　"},
      {"   ", "", "", ""},
      {"", "", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(value::Trim(c[0]), c[1]) << '"' << c[0] << '"';
    EXPECT_EQ(value::LTrim(c[0]), c[2]) << '"' << c[0] << '"';
    EXPECT_EQ(value::RTrim(c[0]), c[3]) << '"' << c[0] << '"';
  }
}

// Only a–z and A–Z change, and multi-byte characters pass through unchanged.
TEST(ValueCase, ChangesAsciiLettersOnly) {
  EXPECT_EQ(value::UCase("abc中z1"), "ABC中Z1");
  EXPECT_EQ(value::LCase("ABC中Z1"), "abc中z1");
}

// Counts are in characters, not bytes, and Mid starts at 1. A length past the end is cut short, a
// start past the end gives "", and Mid without a length runs to the end.
TEST(ValueCharacters, CountsChineseCharactersAsOne) {
  const std::string drug = "阿莫西林胶囊";
  EXPECT_EQ(value::Len(drug), 6u);
  EXPECT_EQ(value::Len("a中b"), 3u);
  EXPECT_EQ(value::Len(""), 0u);
  EXPECT_EQ(value::Left(drug, 2), "阿莫");
  EXPECT_EQ(value::Left(drug, 0), "");
  EXPECT_EQ(value::Left(drug, 99), drug);
  EXPECT_EQ(value::Right(drug, 2), "胶囊");
  EXPECT_EQ(value::Right(drug, 99), drug);
  EXPECT_EQ(value::Right("RK200805310001", 4), "0001");
  EXPECT_EQ(value::Mid(drug, 3, 2), "西林");
  EXPECT_EQ(value::Mid(drug, 3), "西林胶囊");
  EXPECT_EQ(value::Mid(drug, 6, 5), "囊");
  EXPECT_EQ(value::Mid(drug, 7), "");
  EXPECT_EQ(value::Mid(drug, 1, 0), "");
  EXPECT_EQ(value::Mid("RK200805310001", 3, 8), "20080531");
}

// Year, month and day must be a real date: 2000 is a leap year and 1900 is not. The two separators
// must match, the year needs four digits, and a time part is refused; accepted text comes out as
// yyyy-mm-dd.
TEST(ValueIsDate, AcceptsRealCalendarDatesAndNormalisesThem) {
  struct {
    const char* text;
    const char* want;  // nullptr when not a date
  } cases[] = {
      {"2008-02-29", "2008-02-29"}, {"2000-02-29", "2000-02-29"}, {"2007-2-3", "2007-02-03"},
      {"2007/02/03", "2007-02-03"}, {"2008/5/31", "2008-05-31"}, {" 2007-02-03 ", "2007-02-03"},
      {"2007-02-29", nullptr},      {"1900-02-29", nullptr},      {"2007-02-30", nullptr},
      {"2007-13-01", nullptr},      {"2007-00-10", nullptr},      {"2007-04-31", nullptr},
      {"20070203", nullptr},        {"2007-02", nullptr},         {"2007-02-03x", nullptr},
      {"07-02-03", nullptr},        {"2007-02/03", nullptr},      {"", nullptr},
      {"2007-02-03 10:00:00", nullptr},
  };
  for (const auto& c : cases) {
    // out is checked only for accepted dates.
    std::string out = "unchanged";
    EXPECT_EQ(value::IsDate(c.text, &out), c.want != nullptr) << '"' << c.text << '"';
    if (c.want) {
      EXPECT_EQ(out, c.want) << '"' << c.text << '"';
    }
  }
}

}  // namespace
