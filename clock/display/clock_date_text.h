#pragma once

#include "clock_service.h"
#include "console.h"

namespace korvadel {

// A date as both programs show it: year/month/day, each in minimal digits (2009/8/5).
void WriteClockDate(Console& console, const ClockDate& date);

}  // namespace korvadel
