#pragma once

#include <string_view>
#include <vector>

#include "console_input.h"

namespace korvadel {

// Pasted UTF-8 text as the inputs it types, a character each, with CR LF one Enter as CR and LF
// alone are. Every device that takes a paste (the window's clipboard, a terminal's bracketed
// paste) gives its text to this; the input policy makes keys of the characters.
std::vector<ConsoleInput> PastedInputs(std::string_view utf8);

}  // namespace korvadel
