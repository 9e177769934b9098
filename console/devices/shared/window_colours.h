#pragma once

#include <cstdint>

namespace korvadel {

struct Rgb {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
};

// Dark text on a light background, the selection a pale blue behind the text. No blend of any of
// them gives the caret's strong blue (its red is below all), so the caret stands out, and a
// test can find it on a screenshot.
namespace window_colours {
constexpr Rgb kBackground{0xFB, 0xFB, 0xF6};
constexpr Rgb kText{0x1C, 0x1C, 0x1C};
constexpr Rgb kSelection{0xB8, 0xD4, 0xF8};
constexpr Rgb kCursor{0x00, 0x50, 0xC8};
// The error box's stop sign, white on this red.
constexpr Rgb kStopSign{0xD0, 0x21, 0x1B};
}  // namespace window_colours

}  // namespace korvadel
