#pragma once

#include <cstddef>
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

// The most of a text from outside that is ever shown, in characters: as long as the programs'
// own texts, and as much as one screen holds with room to spare, so that no outside text can
// flood a transcript or scroll the program's own rows out of sight.
inline constexpr std::size_t kOutsideTextLength = 255;
// Ends a text that was cut to that length; a Windows-1252 character, so every device shows it.
inline constexpr char32_t kCutMark = U'\u2026';

// Text from outside the program (a service's message, an error's name), in UTF-8, as console
// text: Windows-1252 codes, with every control character a blank, as every device shows one, so
// that none of it can act on a terminal; a character the code page lacks becomes '?'. Malformed
// bytes are dropped. A text longer than `room` characters is cut to `room`, its last one
// the cut mark.
std::string ConsoleTextFromOutside(std::string_view utf8, std::size_t room = kOutsideTextLength);

// Text from outside the program (the command line, a file's name) as it may be written to
// standard error: control characters (C0, DEL and the C1 codes in UTF-8) as octal escapes such as
// "\033", so that they cannot act on a terminal. What would show more than the outside texts'
// length in characters is cut to it, its last character the cut mark.
std::string EscapedOutsideText(std::string_view text);

}  // namespace korvadel
