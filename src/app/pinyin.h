// Pinyin short codes made from the characters' GBK codes: level 1 of GB2312
// by code range, level 2 through a letter table. Text in and out is UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace app {

// Readies the lookup: the tables are constant data, this only opens the
// code-page converter early. Calling it is optional and may be repeated.
void InitPyTable();

// GBK code of one UTF-8 character: lead byte * 256 + trail byte for a
// double-byte character, the byte itself otherwise; a character GBK cannot
// represent reads as '?' (0x3F). Only the first character of `ch` counts.
unsigned GbkCode(std::string_view ch);

// Lower-case code of a text: each Chinese character's letter (GetPyLetter),
// ASCII letters and digits lower-cased, everything else dropped. "" for "".
std::string GetPyJm(std::string_view text);

// Letter of one double-byte character: a-z (never i, u, v) for GB2312
// level 1 and 2, "[" for the level-2 radicals, "" for anything else
// (full-width symbols, GBK characters outside GB2312 level 2's cells).
std::string GetPyLetter(std::string_view ch);

// Upper-case initial of one character by boundary characters: an ASCII
// letter upper-cased, any other single-byte character itself, a double-byte
// one below 啊 "0", every one from 匝 up (all of level 2) "Z".
std::string GetPyInitial(std::string_view ch);

// The code the salesman and list windows store: GetPyInitial of each
// character of the trimmed name, joined and lower-cased.
std::string GetPyInitials(std::string_view name);

namespace detail {
inline constexpr int kPyLevel2Size = 32 * 94;
// One upper-case letter or "[" per GB2312 level-2 cell, row after row.
extern const char kPyLevel2Letters[kPyLevel2Size + 1];
}  // namespace detail

}  // namespace app
