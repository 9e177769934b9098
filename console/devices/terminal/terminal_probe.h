#pragma once

#include <string>

namespace korvadel {

// Why the terminal device cannot run on these descriptors, in one line, or "" when it can. On
// success the character type locale, which ncurses draws in, is a UTF-8 one: the user's, or
// C.UTF-8 (see ChooseTerminalLocale).
std::string WhyTerminalUnusable(int inputFd, int outputFd);

}  // namespace korvadel
