#pragma once

#include <time.h>

#include <ctime>

namespace korvadel {

// The system clock's second as the programs read it, from CLOCK_REALTIME: std::time() reads the
// coarse clock, which can still be on the second before.
inline std::time_t SystemClockSecond() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return now.tv_sec;
}

}  // namespace korvadel
