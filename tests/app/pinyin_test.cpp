#include <gtest/gtest.h>

#include <string>

#include "app/pinyin.h"

namespace {

using app::GbkCode;
using app::GetPyInitial;
using app::GetPyInitials;
using app::GetPyJm;
using app::GetPyLetter;

TEST(PinyinTest, CodesOfEveryKindOfCharacter) {
  EXPECT_EQ(GbkCode("A"), 0x41u);
  EXPECT_EQ(GbkCode("啊"), 0xB0A1u);
  EXPECT_EQ(GbkCode("齄"), 0xF7FEu);
  EXPECT_EQ(GbkCode("（"), 0xA3A8u);
  EXPECT_EQ(GbkCode("😀"), static_cast<unsigned>('?'));  // GBK has no emoji
}

// The first and last character of each level-1 letter's range.
TEST(PinyinTest, Level1RangesGiveTheirLetter) {
  struct Case {
    const char* first;
    const char* last;
    const char* letter;
  } cases[] = {
      {"啊", "澳", "a"}, {"芭", "怖", "b"}, {"擦", "错", "c"}, {"搭", "堕", "d"}, {"蛾", "贰", "e"},
      {"发", "咐", "f"}, {"噶", "过", "g"}, {"哈", "祸", "h"}, {"击", "骏", "j"}, {"喀", "阔", "k"},
      {"垃", "络", "l"}, {"妈", "穆", "m"}, {"拿", "诺", "n"}, {"哦", "沤", "o"}, {"啪", "瀑", "p"},
      {"期", "群", "q"}, {"然", "弱", "r"}, {"撒", "所", "s"}, {"塌", "唾", "t"}, {"挖", "误", "w"},
      {"昔", "迅", "x"}, {"压", "孕", "y"}, {"匝", "座", "z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    EXPECT_EQ(GetPyLetter(c.first), c.letter);
    EXPECT_EQ(GetPyLetter(c.last), c.letter);
    std::string upper(1, static_cast<char>(c.letter[0] - 'a' + 'A'));
    EXPECT_EQ(GetPyInitial(c.first), upper);
    EXPECT_EQ(GetPyInitial(c.last), upper);
  }
  EXPECT_EQ(GbkCode("澳"), 0xB0C4u);
  EXPECT_EQ(GbkCode("座"), 0xD7F9u);
}

TEST(PinyinTest, Level2CellsComeFromTheLetterTable) {
  struct Case {
    const char* ch;
    const char* letter;
  } cases[] = {
      {"亍", "c"}, {"丌", "j"}, {"丨", "["}, {"丿", "["}, {"佟", "t"},
      {"唷", "y"}, {"鼾", "h"}, {"齄", "z"}, {"氵", "["}, {"虍", "["},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ch);
    EXPECT_EQ(GetPyLetter(c.ch), c.letter);
    EXPECT_EQ(GetPyInitial(c.ch), "Z");
  }
  std::string table(app::detail::kPyLevel2Letters);
  ASSERT_EQ(table.size(), 3008u);
  EXPECT_EQ(table.find_first_not_of("ABCDEFGHJKLMNOPQRSTWXYZ["), std::string::npos);
}

TEST(PinyinTest, WholeTextCodes) {
  struct Case {
    const char* text;
    const char* jm;        // GetPyJm
    const char* initials;  // joined GetPyInitial, lower-cased
  } cases[] = {
      {"片剂", "pj", "pj"},
      {"维生素C", "wssc", "wssc"},
      {"阿莫西林胶囊0.25g", "amxljn025g", "amxljn0.25g"},
      {"0.25g", "025g", "0.25g"},
      {"感冒灵（颗粒）", "gmlkl", "gml0kl0"},
      {"亍丌丨佟", "cj[t", "zzzz"},
      {"ABC xyz-9", "abcxyz9", "abc xyz-9"},
      {"  板蓝根  ", "blg", "blg"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(GetPyJm(c.text), c.jm);
    EXPECT_EQ(GetPyInitials(c.text), c.initials);
  }
}

TEST(PinyinTest, CharactersOutsideGb2312) {
  // 丂 is GBK 0x8140: below level 1, no cell: no letter, initial "0".
  EXPECT_EQ(GbkCode("丂"), 0x8140u);
  EXPECT_EQ(GetPyLetter("丂"), "");
  EXPECT_EQ(GetPyInitial("丂"), "0");
  // 盄 is GBK 0xB140, outside GB2312 but inside the b range by number.
  EXPECT_EQ(GbkCode("盄"), 0xB140u);
  EXPECT_EQ(GetPyLetter("盄"), "b");
  EXPECT_EQ(GetPyInitial("盄"), "B");
  // 鐯 is GBK 0xE840: a level-2 lead byte with no cell of its own.
  EXPECT_EQ(GbkCode("鐯"), 0xE840u);
  EXPECT_EQ(GetPyLetter("鐯"), "");
  EXPECT_EQ(GetPyJm("鐯片"), "p");
  // What GBK lacks reads as "?": dropped from codes, "?" as an initial.
  EXPECT_EQ(GetPyJm("片😀剂"), "pj");
  EXPECT_EQ(GetPyInitial("😀"), "?");
}

TEST(PinyinTest, SingleCharacterInitials) {
  EXPECT_EQ(GetPyInitial("a"), "A");
  EXPECT_EQ(GetPyInitial("Q"), "Q");
  EXPECT_EQ(GetPyInitial("7"), "7");
  EXPECT_EQ(GetPyInitial(" "), " ");
  EXPECT_EQ(GetPyInitial("。"), "0");
  EXPECT_EQ(GetPyLetter("a"), "");
  EXPECT_EQ(GetPyLetter("，"), "");
}

}  // namespace
