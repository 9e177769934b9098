#include "outside_text.h"

#include "cp1252.h"
#include "utf8_decoder.h"

namespace korvadel {

namespace {
bool IsControl(char32_t character) {
  return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

char ConsoleCode(char32_t character) {
  if (IsControl(character)) return ' ';
  return static_cast<char>(Cp1252FromUnicode(character).value_or('?'));
}
}  // namespace

std::string ConsoleTextFromOutside(std::string_view utf8, std::size_t room) {
  std::string text;
  Utf8Decoder decoder;
  for (const char byte : utf8) {
    const auto character = decoder.Feed(static_cast<std::uint8_t>(byte));
    if (!character) continue;
    if (text.size() == room) {
      // A character more than there is room for: the last one gives way to the mark.
      if (!text.empty()) text.back() = ConsoleCode(kCutMark);
      break;
    }
    text += ConsoleCode(*character);
  }
  return text;
}

}  // namespace korvadel
