#pragma once

#include <array>

#include "icon_shape.h"

namespace korvadel {

// clockset's mark on its window and launcher icons: a clock.
inline constexpr std::array<IconShape, 3> kClocksetIconMark = {{
    {IconShape::Kind::kRing, 32, 35.5, 13, 0, 2.5, 0x1C1C1C},
    {IconShape::Kind::kRect, 30.5, 26, 33.5, 37, 0, 0x1C1C1C},
    {IconShape::Kind::kRect, 30.5, 34, 41, 37, 0, 0x0050C8},
}};

}  // namespace korvadel
