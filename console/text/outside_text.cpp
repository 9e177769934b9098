/*
 * Decodes outside UTF-8 and turns each completed character into one Windows-1252 code. Controls
 * are caught before the code page lookup, which would pass ESC through as 0x1B.
 */
#include "outside_text.h"

#include "cp1252.h"
#include "utf8_decoder.h"

namespace korvadel {

namespace {
bool IsControl(char32_t character) {
  return character < 0x20 || (character >= 0x7F && character < 0xA0);
}
}  // namespace

std::string ConsoleTextFromOutside(std::string_view utf8) {
  std::string text;
  Utf8Decoder decoder;
  for (const char byte : utf8) {
    const auto character = decoder.Feed(static_cast<std::uint8_t>(byte));
    if (!character) continue;
    if (IsControl(*character)) {
      text += ' ';
    } else {
      text += static_cast<char>(Cp1252FromUnicode(*character).value_or('?'));
    }
  }
  return text;
}

}  // namespace korvadel
