/*
 * Converts console text to UTF-8 by taking each code through ShownCharacter, then AppendUtf8.
 */
#include "shown_cell.h"

namespace korvadel {

std::string ShownUtf8(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  for (const char code : text) AppendUtf8(shown, ShownCharacter(static_cast<std::uint8_t>(code)));
  return shown;
}

}  // namespace korvadel
