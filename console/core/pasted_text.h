#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "console_input.h"

namespace korvadel {

// Pasted UTF-8 text as the inputs it types, a character each, with CR LF one Enter as CR and LF
// alone are. Every device that takes a paste (the window's clipboard, a terminal's bracketed
// paste) gives its text to this; the input policy makes keys of the characters.
std::vector<ConsoleInput> PastedInputs(std::string_view utf8);

// A window's paste as the console takes it: as many pasted inputs as the type-ahead holds, the
// rest dropped. A selection's owner may offer any amount: only the first kPasteKeptBytes of its
// UTF-8 need to be read and kept.
extern const std::size_t kPasteKeptBytes;
std::vector<ConsoleInput> BoundedPastedInputs(std::string_view utf8);

}  // namespace korvadel
