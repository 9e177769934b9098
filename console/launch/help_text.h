#pragma once

#include <string>

#include "program_info.h"

namespace korvadel {

// --help: what the program does, its options, the keys and every exit code it can give, in
// order and once each.
std::string HelpText(const ProgramInfo& program);
// --version, in the GNU form.
std::string VersionText(const ProgramInfo& program);

}  // namespace korvadel
