#pragma once

#include "clock_service.h"
#include "console.h"

namespace korvadel {

// Shows the clock's time and date and, on Y or y, sets both from six typed numbers, between the
// banner and the footer. Ends with exit code 1 after the exit prompt when the clock was not set.
// `authorisation` says who can answer if the system asks to authorise the setting.
void RunClockset(Console& console, ClockService& clock, const ClockAuthorisation& authorisation);

}  // namespace korvadel
