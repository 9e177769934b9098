#include "terminal_title.h"

#include "cp1252.h"

namespace korvadel {

std::string SetTitleSequence(std::string_view title) {
  std::string sequence = "\x1b]2;";
  for (const char c : title) {
    const char32_t character = UnicodeFromCp1252(static_cast<std::uint8_t>(c));
    if (character < 0x20 || character == 0x7F) continue;
    AppendUtf8(sequence, character);
  }
  sequence += '\a';
  return sequence;
}

}  // namespace korvadel
