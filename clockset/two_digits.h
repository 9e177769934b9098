#pragma once

#include <string>

#include "clock_service.h"

namespace korvadel {

// The value in decimal, with a "0" in front of a single digit; longer texts are never cut.
std::string TwoDigits(ClockWord value);

}  // namespace korvadel
