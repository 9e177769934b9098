/*
 * Turns an incoming character into a console key, with line ends and erasing codes matched before
 * the Windows-1252 lookup.
 */
#include "character_key.h"

#include "cp1252.h"
#include "keys.h"

namespace korvadel {

std::optional<std::uint8_t> KeyFromCharacter(char32_t character) {
  switch (character) {
    case '\r':
    case '\n':
      return keys::kEnter;
    case 0x08:
    case 0x7F:
      return keys::kBackspace;
    default:
      return Cp1252FromUnicode(character);
  }
}

}  // namespace korvadel
