#pragma once

#include <span>
#include <string>
#include <string_view>

#include "icon_shape.h"

namespace korvadel {

// A program's launcher icon as SVG: the console window with the program's mark on its screen,
// the same shapes its window icon draws.
std::string LauncherIconSvg(std::string_view program, std::span<const IconShape> mark);

}  // namespace korvadel
