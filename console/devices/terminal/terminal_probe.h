#pragma once

#include <string>

namespace korvadel {

// Why the terminal device cannot run on these descriptors, in one line, or "" when it can. On
// success the character type locale is the user's UTF-8 one, which ncurses draws in.
std::string WhyTerminalUnusable(int inputFd, int outputFd);

}  // namespace korvadel
