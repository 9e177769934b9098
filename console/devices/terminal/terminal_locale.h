#pragma once

#include <string_view>

namespace korvadel {

// The locale the terminal device draws in. ncurses writes cells in the character type locale's
// charset, and the device writes UTF-8 alone.
enum class TerminalLocale {
  kUsers,    // the user's own, a UTF-8 one
  kCUtf8,    // C.UTF-8: the user's is C (or none), or asks for UTF-8 and is missing here
  kRefused,  // the user's is of another charset, which the terminal is then taken to show
};

// `name` is the locale the environment names for character types ("C" when none does), `codeset`
// that locale's codeset when it is installed here, "" when it is not. A missing locale that names
// no charset is the C locale, as the C library then gives.
TerminalLocale ChooseTerminalLocale(std::string_view name, std::string_view codeset);

}  // namespace korvadel
