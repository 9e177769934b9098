#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "console_device.h"

namespace korvadel {

// What the program wrote on the screen since it was last shown, as a screen reader should hear
// it: each row's new text, in order, as a terminal's reader hears it. What the user is typing is
// left out: the reader echoes the keys itself, and hears the line again in no form after Enter.
class ScreenNews {
 public:
  // The text written since the last call, a line a row; empty when nothing new was written.
  std::u32string Since(const ScreenBuffer& screen, std::optional<ScreenPosition> lineInputStart);

 private:
  std::uint64_t top_ = 0;  // the number of the top row, counted as ScreenPosition counts
  std::array<std::u32string, ScreenBuffer::kRows> rows_;  // as they were shown, typing included
};

}  // namespace korvadel
