#include "terminal_title.h"

#include "cp1252.h"
#include "shown_cell.h"

namespace korvadel {

std::string SetTitleSequence(std::string_view title) {
  std::string sequence = "\x1b]2;";
  for (const char c : title) {
    AppendUtf8(sequence, ShownCharacter(static_cast<std::uint8_t>(c)));
  }
  sequence += '\a';
  return sequence;
}

}  // namespace korvadel
