#include "app/pinyin.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

#include "data/value.h"

namespace app {
namespace {

struct Level1Range {
  char letter;
  unsigned first;
  unsigned last;
};

// GB2312 level 1 is ordered by pinyin: one range per initial.
constexpr Level1Range kPyLevel1Table[] = {
    {'a', 0xB0A1, 0xB0C4}, {'b', 0xB0C5, 0xB2C0}, {'c', 0xB2C1, 0xB4ED}, {'d', 0xB4EE, 0xB6E9},
    {'e', 0xB6EA, 0xB7A1}, {'f', 0xB7A2, 0xB8C0}, {'g', 0xB8C1, 0xB9FD}, {'h', 0xB9FE, 0xBBF6},
    {'j', 0xBBF7, 0xBFA5}, {'k', 0xBFA6, 0xC0AB}, {'l', 0xC0AC, 0xC2E7}, {'m', 0xC2E8, 0xC4C2},
    {'n', 0xC4C3, 0xC5B5}, {'o', 0xC5B6, 0xC5BD}, {'p', 0xC5BE, 0xC6D9}, {'q', 0xC6DA, 0xC8BA},
    {'r', 0xC8BB, 0xC8F5}, {'s', 0xC8F6, 0xCBF9}, {'t', 0xCBFA, 0xCDD9}, {'w', 0xCDDA, 0xCEF3},
    {'x', 0xCEF4, 0xD1B8}, {'y', 0xD1B9, 0xD4D0}, {'z', 0xD4D1, 0xD7F9},
};

// One converter per thread, opened on first use.
class GbkConverter {
 public:
  GbkConverter() : cd_(iconv_open("GBK", "UTF-8")) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no UTF-8 to GBK converter");
  }
  ~GbkConverter() { iconv_close(cd_); }
  GbkConverter(const GbkConverter&) = delete;
  GbkConverter& operator=(const GbkConverter&) = delete;

  // GBK bytes of one character, or "?" when GBK has none.
  std::string convert(std::string_view ch) {
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char in[8];
    char out[8];
    std::size_t inLeft = ch.size() < sizeof in ? ch.size() : sizeof in;
    ch.copy(in, inLeft);
    char* inPtr = in;
    char* outPtr = out;
    std::size_t outLeft = sizeof out;
    if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) ||
        outPtr == out) {
      return "?";
    }
    return std::string(out, outPtr);
  }

 private:
  iconv_t cd_;
};

GbkConverter& Converter() {
  thread_local GbkConverter converter;
  return converter;
}

// Byte length of the UTF-8 character starting with lead byte c (1 for a stray byte).
std::size_t CharLength(unsigned char c) {
  if (c >= 0xF0 && c <= 0xF4) return 4;
  if (c >= 0xE0) return c <= 0xEF ? 3 : 1;
  if (c >= 0xC2) return 2;
  return 1;
}

// Calls fn(character) for each UTF-8 character of text.
template <typename Fn>
void ForEachChar(std::string_view text, Fn fn) {
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = CharLength(static_cast<unsigned char>(text[i]));
    if (i + n > text.size()) n = text.size() - i;
    fn(text.substr(i, n));
    i += n;
  }
}

std::string LetterOfCode(unsigned code) {
  if (code >= 0xB0A1 && code <= 0xD7F9) {
    for (const Level1Range& r : kPyLevel1Table) {
      if (code >= r.first && code <= r.last) return std::string(1, r.letter);
    }
  }
  unsigned lead = code >> 8;
  unsigned trail = code & 0xFF;
  // Level 2 cells only: GBK characters sharing these lead bytes with a
  // lower trail byte have no cell and no letter.
  if (lead >= 0xD8 && lead <= 0xF7 && trail >= 0xA1 && trail <= 0xFE) {
    char c = detail::kPyLevel2Letters[(lead - 0xD8) * 94 + (trail - 0xA1)];
    return std::string(1, c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
  }
  return "";
}

// First codes of the boundary characters 啊 芭 擦 ... 匝 and their initials.
char InitialOfCode(unsigned code) {
  char initial = 'A';
  for (const Level1Range& r : kPyLevel1Table) {
    if (code < r.first) break;
    initial = static_cast<char>(r.letter - 'a' + 'A');
  }
  return initial;
}

}  // namespace

void InitPyTable() { Converter(); }

unsigned GbkCode(std::string_view ch) {
  if (ch.empty()) return 0;
  std::size_t n = CharLength(static_cast<unsigned char>(ch[0]));
  if (n > ch.size()) n = ch.size();
  if (n == 1 && static_cast<unsigned char>(ch[0]) < 0x80) return static_cast<unsigned char>(ch[0]);
  std::string gbk = Converter().convert(ch.substr(0, n));
  if (gbk.size() == 1) return static_cast<unsigned char>(gbk[0]);
  return static_cast<unsigned char>(gbk[0]) * 256u + static_cast<unsigned char>(gbk[1]);
}

std::string GetPyLetter(std::string_view ch) {
  unsigned code = GbkCode(ch);
  return code >= 0x8000 ? LetterOfCode(code) : "";
}

std::string GetPyJm(std::string_view text) {
  std::string out;
  ForEachChar(text, [&](std::string_view ch) {
    unsigned code = GbkCode(ch);
    if (code >= 0x8000) {
      out += LetterOfCode(code);
    } else if ((code >= '0' && code <= '9') || (code >= 'a' && code <= 'z')) {
      out += static_cast<char>(code);
    } else if (code >= 'A' && code <= 'Z') {
      out += static_cast<char>(code - 'A' + 'a');
    }
  });
  return out;
}

std::string GetPyInitial(std::string_view ch) {
  unsigned code = GbkCode(ch);
  if (code < 0x8000) {
    if (code >= 'a' && code <= 'z') return std::string(1, static_cast<char>(code - 'a' + 'A'));
    if (code == '?') return "?";  // what GBK cannot represent reads as "?"
    std::size_t n = ch.empty() ? 0 : CharLength(static_cast<unsigned char>(ch[0]));
    return std::string(ch.substr(0, n));
  }
  if (code < 0xB0A1) return "0";
  return std::string(1, InitialOfCode(code));
}

std::string GetPyInitials(std::string_view name) {
  std::string joined;
  ForEachChar(value::Trim(name), [&](std::string_view ch) { joined += GetPyInitial(ch); });
  return value::LCase(joined);
}

}  // namespace app
