// Amounts in Chinese capital numerals, and the EAN-13 barcode check.
#pragma once

#include <string>
#include <string_view>

namespace app {

// Capital text of an amount as printed on documents: " " for 0, "负" before
// a negative amount, 角 and 分 from the first two decimals (nothing rounded),
// no 整. Read as plain decimal with 15 significant digits, so 0.1 + 0.2 is
// 叁角. Integer parts up to 16 digits use 万, 亿 and 万亿; from 10^16 up, and
// for NaN or infinity, the result is "".
std::string MoneyToChinese(double amount);
// The same for a text holding a number; "" when the text is no number.
std::string MoneyToChinese(std::string_view amount);

// Capital digit 零..玖 for the whole numbers 0 to 9, "" for any other value.
std::string DigitToChinese(double digit);

// True when code is 13 digits whose last is the EAN-13 check digit of the
// first twelve; any other length or a non-digit is false.
bool VerifyBarcode(std::string_view code);

}  // namespace app
