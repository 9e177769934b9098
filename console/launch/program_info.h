#pragma once

namespace korvadel {

// What --help and --version say of a program.
struct ProgramInfo {
  const char* name;
  const char* summary;
  const char* version;
};

}  // namespace korvadel
