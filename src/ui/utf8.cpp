/*
 * Counts, slices and converts UTF-8 text using only each lead byte. seqLength reads a sequence's
 * length from the top bits of its first byte. length, offset and substr step through the text by
 * those lengths, so their positions count characters rather than bytes. decode and encode convert
 * between the text and code points, and both case-insensitive helpers fold only A to Z.
 */
#include "ui/utf8.h"

namespace ui::utf8 {
namespace {

// A continuation byte (10xxxxxx) or an invalid lead byte gives 1, so a stray byte counts as one
// character and stepping always moves forward.
std::size_t seqLength(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c >> 5) == 0x6) return 2;
  if ((c >> 4) == 0xE) return 3;
  if ((c >> 3) == 0x1E) return 4;
  return 1;
}

char32_t lowerAscii(char32_t c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; }

}  // namespace

std::size_t length(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size(); i += seqLength(static_cast<unsigned char>(text[i]))) ++n;
  return n;
}

std::size_t offset(std::string_view text, std::size_t pos) {
  std::size_t i = 0;
  while (pos > 0 && i < text.size()) {
    i += seqLength(static_cast<unsigned char>(text[i]));
    --pos;
  }
  // A sequence cut off by the end can push i past the text's size; the clamp returns text.size()
  // instead.
  return i < text.size() ? i : text.size();
}

std::vector<char32_t> decode(std::string_view text) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    auto c = static_cast<unsigned char>(text[i]);
    std::size_t n = seqLength(c);
    // A single-byte or cut-off sequence is pushed as its own byte value; for example, a final lone
    // 0xE4 yields code point 0xE4.
    if (n == 1 || i + n > text.size()) {
      out.push_back(c);
      ++i;
      continue;
    }
    // 0x7F >> n keeps only the lead byte's payload bits: 0x1F for n = 2, 0x0F for n = 3 and 0x07
    // for n = 4.
    char32_t cp = c & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

std::string encode(char32_t cp) {
  std::string s;
  if (cp < 0x80) {
    s += static_cast<char>(cp);
  } else if (cp < 0x800) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    s += static_cast<char>(0xE0 | (cp >> 12));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (cp >> 18));
    s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return s;
}

std::string substr(std::string_view text, std::size_t pos, std::size_t count) {
  std::size_t from = offset(text, pos);
  std::size_t to = count == std::string::npos ? text.size() : from + offset(text.substr(from), count);
  return std::string(text.substr(from, to - from));
}

bool equalsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lowerAscii(static_cast<unsigned char>(a[i])) != lowerAscii(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

bool startsWithNoCase(std::string_view text, char32_t ch) {
  // Only the first character's bytes are decoded; empty text gives no code point and so false.
  auto cps = decode(text.substr(0, offset(text, 1)));
  return !cps.empty() && lowerAscii(cps[0]) == lowerAscii(ch);
}

}  // namespace ui::utf8
