#pragma once

#include <optional>

namespace korvadel {

// A stretch of an area's height, from its top: the row being typed, which a box over the area
// should leave in view.
struct Band {
  int top;
  int height;
};

// Where a box of `boxHeight` stands in an area of `areaHeight` (rows or pixels alike): in the
// middle, or where the middle would hide `kept`, off it to the side with more room where the box
// fits there; over it when it fits on neither side.
int BoxTop(int areaHeight, int boxHeight, std::optional<Band> kept);

// Whether a box from `top` of `boxHeight` hides any of `kept`.
bool Hides(int top, int boxHeight, std::optional<Band> kept);

}  // namespace korvadel
