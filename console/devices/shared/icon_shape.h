#pragma once

#include <cstdint>

namespace korvadel {

// One shape of a program's own mark, which its window icon shows on the screen of a console
// window: on a 64-unit square, painted in order, as in the program's launcher icon. The program
// says what its mark is; the window device draws it.
struct IconShape {
  enum class Kind { kRect, kDisc, kRing };
  Kind kind;
  double a, b, c, d;  // a rect's corners; a disc's or ring's centre and radius
  double radius;      // a rect's rounded corners; a ring's width
  std::uint32_t rgb;
};

}  // namespace korvadel
