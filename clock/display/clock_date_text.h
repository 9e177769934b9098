#pragma once

#include <string>

#include "clock_service.h"

namespace korvadel {

// A date as both programs show it: year/month/day, each in minimal digits (2009/8/5).
std::string ClockDateText(const ClockDate& date);

}  // namespace korvadel
