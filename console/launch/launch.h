#pragma once

#include "console.h"
#include "program_info.h"

namespace korvadel {

// The whole life of a program: options, device, dialogue. Returns the exit code.
int RunConsoleProgram(int argc, char** argv, const ProgramInfo& program, Dialogue dialogue);

}  // namespace korvadel
