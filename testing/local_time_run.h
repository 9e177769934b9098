#pragma once

#include <string>
#include <string_view>

#include "program_runner.h"

namespace korvadel {

// Runs a built program to its end, as RunProgram does, with the system clock it reads stopped
// at `localTime` ("2009-08-05 10:00:00"), through Debian's faketime. Setting the clock is not
// faked: this is for programs that only read it.
ProgramResult RunAtLocalTime(const std::string& path, const std::string& localTime,
                             std::string_view input);

}  // namespace korvadel
