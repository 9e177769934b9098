#pragma once

#include <string>
#include <string_view>

namespace korvadel {

// Text from outside the program (the command line, a file's name) as it may be shown on a terminal:
// control characters (C0, DEL and the C1 codes in UTF-8) as octal escapes such as "\033", so that
// they cannot act on it. What would show more than the outside texts' length in characters is cut
// to it, its last character the cut mark.
std::string ShownText(std::string_view text);

}  // namespace korvadel
