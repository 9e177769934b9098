#pragma once

#include <array>
#include <cstdint>

namespace korvadel {

// One shape of a program's own mark, which its icons show on the screen of a console window: on
// a 64-unit square, painted in order. The program says what its mark is; the window device draws
// it as the window's icon, and the build writes it as the launcher's SVG icon. It stands in the
// core, beneath both the programs that give a mark and the devices that draw one.
struct IconShape {
  enum class Kind { kRect, kDisc, kRing };
  Kind kind;
  double a, b, c, d;  // a rect's corners; a disc's or ring's centre and radius
  double radius;      // a rect's rounded corners; a ring's width
  std::uint32_t rgb;
};

// The console window every icon shows, on a 64-unit square; the mark goes on its screen.
inline constexpr std::array<IconShape, 4> kIconFrame = {{
    {IconShape::Kind::kRect, 4, 8, 60, 56, 5, 0x2B3A55},
    {IconShape::Kind::kRect, 4, 8, 60, 17, 5, 0x41577F},
    {IconShape::Kind::kRect, 4, 13, 60, 17, 0, 0x41577F},
    {IconShape::Kind::kRect, 8, 19, 56, 52, 0, 0xFBFBF6},
}};

}  // namespace korvadel
