#pragma once

#include <cstddef>
#include <string_view>

namespace korvadel {

// Of the bytes that wait in the input, how many the console will use as keys before it may stop
// reading: up to and including the first line end (CR, LF, or CR LF when its LF has come too)
// or break byte (Ctrl+C), or all of them when they hold neither, being part of a line that is
// still to end.
std::size_t KeysTheConsoleTakes(std::string_view waiting);

}  // namespace korvadel
