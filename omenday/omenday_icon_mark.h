#pragma once

#include <array>

#include "icon_shape.h"

namespace korvadel {

// omenday's mark on its window and launcher icons: a sun.
inline constexpr std::array<IconShape, 9> kOmendayIconMark = {{
    {IconShape::Kind::kDisc, 32, 35.5, 7.5, 0, 0, 0xE8A317},
    {IconShape::Kind::kDisc, 32, 23.5, 2, 0, 0, 0xE8A317},
    {IconShape::Kind::kDisc, 32, 47.5, 2, 0, 0, 0xE8A317},
    {IconShape::Kind::kDisc, 20, 35.5, 2, 0, 0, 0xE8A317},
    {IconShape::Kind::kDisc, 44, 35.5, 2, 0, 0, 0xE8A317},
    {IconShape::Kind::kDisc, 23.5, 27, 2, 0, 0, 0xE8A317},
    {IconShape::Kind::kDisc, 40.5, 27, 2, 0, 0, 0xE8A317},
    {IconShape::Kind::kDisc, 23.5, 44, 2, 0, 0, 0xE8A317},
    {IconShape::Kind::kDisc, 40.5, 44, 2, 0, 0, 0xE8A317},
}};

}  // namespace korvadel
