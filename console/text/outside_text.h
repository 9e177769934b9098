#pragma once

#include <string>
#include <string_view>

namespace korvadel {

// Text from outside the program (a service's message, an error's name), in UTF-8, as console
// text: Windows-1252 codes, with every control character a blank, as every device shows one, so
// that none of it can act on a terminal; a character the code page lacks becomes '?'. Malformed
// bytes are dropped.
std::string ConsoleTextFromOutside(std::string_view utf8);

}  // namespace korvadel
