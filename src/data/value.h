// Text that holds numbers and dates, read and written the way the shop's
// documents always have been: every window, query and report goes through here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace value {

// Leading-number read: leading blanks skipped, optional sign, digits, one
// point, optional exponent. ".50" is 0.5, "12abc" is 12, "" and "abc" are 0;
// a number too large for a double reads as 0.
double Val(std::string_view text);

// True when the whole text (blanks around it allowed) is one number:
// optional sign, digits with at most one point (at least one digit), commas
// between digits before the point as thousands separators, optional exponent
// ("1e3"). "0012", "1.5" and "1,234.5" are numeric; "12a", "", ".", "-" and a
// value too large for a double are not. Val("1,234") is still 1.
bool IsNumeric(std::string_view text);

// The number a typed box holds, read whole by the IsNumeric grammar:
// "1,234.5" is 1234.5 and "1e3" is 1000. Empty when the text is not numeric.
// Every box checked with IsNumeric takes its value from here, never from Val.
std::optional<double> ReadNumber(std::string_view text);

// ReadNumber for a money, price, rate or quantity box: also empty for what no
// shop's books hold, a value of 10^15 or more or one with more than 15
// significant digits ("1e308", "0.1234567890123456"), so sums stay finite and
// what is shown is what was typed.
std::optional<double> ReadAmount(std::string_view text);

// The number of a text read as a box reads it: a numeric text whole, as
// ReadNumber does; any other text by its leading number, as Val ("12abc" is 12).
double BoxNumber(std::string_view text);

// A numeric text written plainly for storing: blanks, a leading '+' and the
// thousands commas dropped, an exponent written out ("1,234.50" gives
// "1234.50", "1e3" gives "1000"); a plain decimal keeps its digits ("0012",
// "12.50"). A text that is not numeric comes back trimmed.
std::string PlainNumber(std::string_view text);

// Number to text with at most 15 significant digits in the shortest form:
// 3 * 12.1 gives "36.3", -37.50 gives "-37.5", 0 gives "0", 1e20 gives "1E+20".
std::string NumText(double number);

// Format(number, pattern) for "0", "0.00", "#.00", "#0.00", "#,##0.00" and
// the like: rounding half away from zero on the 15-digit decimal value
// (2.675 gives "2.68", 1.005 gives "1.01"); "#.00" of 0 is ".00", of -0.5 "-.50".
// Also "0.00%", literal text around the digits ("￥#,##0.00") and sections
// "positive;negative;zero". A value that rounds to zero has no sign
// (-0.001 gives "0.00"). A pattern with no 0 or # gives NumText(number).
std::string Format(double number, std::string_view pattern);

// Format of a text: a numeric text is formatted as its number; a date text
// "YYYY-MM-DD[ hh:mm:ss]" takes the date and time patterns ("YYYY-MM-DD",
// "yyyy-mm-dd", "hh:mm:ss", "YYYYMMDD", "yyyy年mm月"); any other text is
// returned as it stands.
std::string Format(std::string_view text, std::string_view pattern);

// Half-to-even rounding to a whole number, as the original's CInt/Round(x).
double RoundEven(double number);

// Rounding half away from zero at the given decimals, on the 15-digit
// decimal value, as Format does it (RoundHalfUp(2.675, 2) == 2.68).
double RoundHalfUp(double number, int decimals);

// Trim removes blanks (spaces) only, at both ends; LTrim/RTrim one end.
std::string Trim(std::string_view text);
std::string LTrim(std::string_view text);
std::string RTrim(std::string_view text);

// Upper-case ASCII letters, leaving every other byte (Chinese text) alone.
std::string UCase(std::string_view text);
std::string LCase(std::string_view text);

// Character-wise helpers on UTF-8 text, counting characters as the original
// counted them (one Chinese character is one).
std::size_t Len(std::string_view text);
std::string Left(std::string_view text, std::size_t count);
std::string Right(std::string_view text, std::size_t count);
// 1-based start; count < 0 means to the end.
std::string Mid(std::string_view text, std::size_t start, long count = -1);

// Is the text a valid calendar date "YYYY-MM-DD" (also accepts "YYYY-M-D"
// and "YYYY/MM/DD")? Out holds the normalised "YYYY-MM-DD".
bool IsDate(std::string_view text, std::string* normalised = nullptr);

}  // namespace value
