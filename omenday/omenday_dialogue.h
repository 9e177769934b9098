#pragma once

#include "clock_service.h"
#include "console.h"

namespace korvadel {

// Today's weekday under its Sinhala name with the date, and that day's two directions and Raahu
// Kaalaya, between the banner and the footer.
void RunOmenday(Console& console, ClockService& clock);

}  // namespace korvadel
