#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace korvadel {

// Each program's window icon: the console window of the launchers' icons with the program's own
// mark on its screen (a plus and an equals sign, a thermometer, a clock, a sun), drawn as
// `size` x `size` RGBA pixels, transparent around the frame. An unknown program gets the frame.
std::vector<std::uint8_t> ProgramIconRgba(std::string_view program, int size);

}  // namespace korvadel
