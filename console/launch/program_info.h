#pragma once

namespace korvadel {

// What --help and --version say of a program.
struct ProgramInfo {
  const char* name;
  const char* summary;
  const char* version;
  const char* ownExitCodes = "";  // exit codes of the program's own, for --help
};

}  // namespace korvadel
