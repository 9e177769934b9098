#pragma once

#include <cstdint>
#include <optional>

namespace korvadel {

// A character that a terminal or a stream sends as the console key it means: CR and LF are
// Enter, BS and DEL are Backspace, anything else its Windows-1252 code; none when it has none.
// Other control characters pass on as they are; the console ignores them.
std::optional<std::uint8_t> KeyFromCharacter(char32_t character);

}  // namespace korvadel
