#pragma once

#include <array>

#include "icon_shape.h"

namespace korvadel {

// reckon's mark on its window and launcher icons: a plus and an equals sign.
inline constexpr std::array<IconShape, 4> kReckonIconMark = {{
    {IconShape::Kind::kRect, 13, 33, 29, 37, 0, 0x1C1C1C},
    {IconShape::Kind::kRect, 19, 27, 23, 43, 0, 0x1C1C1C},
    {IconShape::Kind::kRect, 35, 29, 51, 33, 0, 0x0050C8},
    {IconShape::Kind::kRect, 35, 37, 51, 41, 0, 0x0050C8},
}};

}  // namespace korvadel
