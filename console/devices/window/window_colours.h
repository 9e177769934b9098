#pragma once

#include <cstdint>

namespace korvadel {

struct Rgb {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
};

// Dark text on a light background. No blend of those two gives the cursor's colour (its red is
// below both), so the cursor stands out, and a test can find it on a screenshot.
namespace window_colours {
constexpr Rgb kBackground{0xFB, 0xFB, 0xF6};
constexpr Rgb kText{0x1C, 0x1C, 0x1C};
constexpr Rgb kCursor{0x00, 0x50, 0xC8};
}  // namespace window_colours

}  // namespace korvadel
