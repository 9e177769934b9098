#pragma once

#include <string>
#include <string_view>

#include "shown_text.h"

namespace korvadel {

// The terminal's title, as xterm and its kind set it: pushed onto the title stack before the
// first change and popped at the end, so that the title the terminal had comes back.
constexpr std::string_view kPushTitle = "\x1b[22;0t";
constexpr std::string_view kPopTitle = "\x1b[23;0t";

// OSC 2 with a Windows-1252 title in UTF-8. Control characters are blanks: they would end
// the sequence early and the rest would reach the terminal as commands.
inline std::string SetTitleSequence(std::string_view title) {
  return "\x1b]2;" + ShownUtf8(title) + '\a';
}

}  // namespace korvadel
