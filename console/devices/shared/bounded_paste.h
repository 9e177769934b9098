#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "console_input.h"

namespace korvadel {

// A window's paste as the console takes it: as many pasted inputs as the type-ahead holds, the
// rest dropped. A selection's owner may offer any amount: only the first kPasteKeptBytes of its
// UTF-8 need to be read and kept.
extern const std::size_t kPasteKeptBytes;
std::vector<ConsoleInput> BoundedPastedInputs(std::string_view utf8);

}  // namespace korvadel
