/*
 * Converts between Windows-1252 codes and Unicode, and writes Unicode as UTF-8. Codes outside
 * 0x80..0x9F equal their code points, so one 32-entry table serves both directions, by index one
 * way and by search the other. Utf8FromCp1252 passes each byte through UnicodeFromCp1252 and
 * AppendUtf8.
 */
#include "cp1252.h"

#include <array>

namespace korvadel {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

// 0x80..0x9F; the rest of the code page matches Unicode.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC,       kReplacement, 0x201A, 0x0192, 0x201E, 0x2026,       0x2020, 0x2021,
    0x02C6,       0x2030,       0x0160, 0x2039, 0x0152, kReplacement, 0x017D, kReplacement,
    kReplacement, 0x2018,       0x2019, 0x201C, 0x201D, 0x2022,       0x2013, 0x2014,
    0x02DC,       0x2122,       0x0161, 0x203A, 0x0153, kReplacement, 0x017E, 0x0178,
};
}  // namespace

std::optional<std::uint8_t> Cp1252FromUnicode(char32_t character) {
  if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
    return static_cast<std::uint8_t>(character);
  }
  // The table fills its undefined slots with U+FFFD, so without this test the search would give
  // 0x81, the first of them.
  if (character == kReplacement) return std::nullopt;
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == character) return static_cast<std::uint8_t>(0x80 + i);
  }
  return std::nullopt;
}

char32_t UnicodeFromCp1252(std::uint8_t code) {
  if (code >= 0x80 && code < 0xA0) return kHighControls[code - 0x80];
  return code;
}

std::size_t EncodeUtf8(char32_t c, char* out) {
  if (c < 0x80) {
    out[0] = static_cast<char>(c);
    return 1;
  }
  if (c < 0x800) {
    out[0] = static_cast<char>(0xC0 | (c >> 6));
    out[1] = static_cast<char>(0x80 | (c & 0x3F));
    return 2;
  }
  if (c < 0x10000) {
    // U+20AC splits into 4, 6 and 6 bits, giving E2 82 AC.
    out[0] = static_cast<char>(0xE0 | (c >> 12));
    out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (c & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | (c >> 18));
  out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (c & 0x3F));
  return 4;
}

void AppendUtf8(std::string& out, char32_t c) {
  char bytes[kMaxUtf8Length];
  out.append(bytes, EncodeUtf8(c, bytes));
}

std::string Utf8FromCp1252(std::string_view text) {
  std::string out;
  // A first guess at the size: each code above 0x7F takes two or three bytes, so the string may
  // still grow.
  out.reserve(text.size());
  for (const char c : text) AppendUtf8(out, UnicodeFromCp1252(static_cast<std::uint8_t>(c)));
  return out;
}

}  // namespace korvadel
