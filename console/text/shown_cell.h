#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "cp1252.h"

namespace korvadel {

// A screen cell as every device shows it and as a copy of the screen gives it: a control code
// (C0 or DEL) as a blank, so that it cannot act on a terminal, and every other code as its
// Windows-1252 character (the five undefined ones as U+FFFD).
inline char32_t ShownCharacter(std::uint8_t code) {
  return code < 0x20 || code == 0x7F ? U' ' : UnicodeFromCp1252(code);
}

// The console's text (a caption, the error box's message) as UTF-8, each code shown as a cell is.
std::string ShownUtf8(std::string_view text);

}  // namespace korvadel
