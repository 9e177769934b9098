#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "icon_shape.h"

namespace korvadel {

// A program's window icon: the console window of the launchers' icons with the program's own
// mark on its screen, drawn as `size` x `size` RGBA pixels, transparent around the frame.
std::vector<std::uint8_t> ProgramIconRgba(std::span<const IconShape> mark, int size);

}  // namespace korvadel
