#pragma once

#include <array>

#include "icon_shape.h"

namespace korvadel {

// thermo's mark on its window and launcher icons: a thermometer.
inline constexpr std::array<IconShape, 4> kThermoIconMark = {{
    {IconShape::Kind::kRect, 28, 22, 36, 44, 4, 0x1C1C1C},
    {IconShape::Kind::kDisc, 32, 44, 6.5, 0, 0, 0x1C1C1C},
    {IconShape::Kind::kRect, 30, 30, 34, 44, 0, 0xD0211B},
    {IconShape::Kind::kDisc, 32, 44, 4.5, 0, 0, 0xD0211B},
}};

}  // namespace korvadel
