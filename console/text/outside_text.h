#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvadel {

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

}  // namespace korvadel
