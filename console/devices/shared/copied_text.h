#pragma once

#include <string>
#include <string_view>

namespace korvadel {

// What a copy of the window's selection gives, from the selection as the screen shows it (UTF-8,
// a row a line): each row without the blanks that end it, spaces and no-break spaces alike, which
// fill every row to the screen's width and look the same.
std::string CopiedText(std::string_view shown);

}  // namespace korvadel
