// Character-wise handling of UTF-8 text: positions in text boxes count
// characters, one Chinese character being one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ui::utf8 {

// Number of characters in the text.
std::size_t length(std::string_view text);

// Byte offset of character position pos (clamped to the end).
std::size_t offset(std::string_view text, std::size_t pos);

// The code points of the text (a bad byte counts as one code point of its own value).
std::vector<char32_t> decode(std::string_view text);

// One code point as UTF-8.
std::string encode(char32_t cp);

// Characters [pos, pos + count) of the text.
std::string substr(std::string_view text, std::size_t pos, std::size_t count = std::string::npos);

// ASCII case-insensitive equality (the list boxes' matching rule).
bool equalsNoCase(std::string_view a, std::string_view b);

// ASCII case-insensitive "a starts with the code point ch".
bool startsWithNoCase(std::string_view text, char32_t ch);

}  // namespace ui::utf8
