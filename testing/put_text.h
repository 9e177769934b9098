#pragma once

#include <cstdint>
#include <string_view>

#include "screen_buffer.h"

namespace korvadel {

// Writes text straight into a screen buffer, as the console's output does.
inline void PutText(ScreenBuffer& screen, std::string_view text) {
  for (const char c : text) screen.Put(static_cast<std::uint8_t>(c));
}

// The same, with each '\n' starting a new row.
inline void PutRows(ScreenBuffer& screen, std::string_view text) {
  for (const char c : text) {
    if (c == '\n') {
      screen.NewRow();
    } else {
      screen.Put(static_cast<std::uint8_t>(c));
    }
  }
}

}  // namespace korvadel
