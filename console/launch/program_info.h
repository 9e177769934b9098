#pragma once

#include <span>

#include "icon_shape.h"

namespace korvadel {

// One exit code and what it means, as --help and the manual give it.
struct ExitCode {
  int code;
  const char* meaning;
};

// What --help and --version say of a program, and the ID the desktop knows it by. The program
// lists the exit codes that its dialogue can give; the launcher adds those of the console's own
// that every program can give.
struct ProgramInfo {
  const char* name;
  const char* desktopId;    // its launcher's name, which its window announces (KRV_DESKTOP_ID)
  const char* summary;      // a few words, no full stop, as in the manual's NAME
  const char* description;  // lines of at most 79 characters, each ended by "\n"
  const char* version;
  std::span<const ExitCode> exitCodes;
  std::span<const IconShape> iconMark = {};  // its own mark on its window icon
};

// Exit codes that several programs give in the same sense.
inline constexpr ExitCode kExitPromptExit{0, "ended at the exit prompt"};
inline constexpr ExitCode kUnreadableNumberExit{106, "a number that cannot be read"};

}  // namespace korvadel
