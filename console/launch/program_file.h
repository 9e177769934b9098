#pragma once

#include <string>

namespace korvadel {

// The running program's own file, as a full path; "" where the system cannot tell.
std::string ProgramFile();

}  // namespace korvadel
