/*
 * Hands every caller the same SystemClock, built on first use.
 */
#include "program_clock.h"

#include "system_clock.h"

namespace korvadel {

ClockService& ProgramClock() {
  static SystemClock clock;
  return clock;
}

}  // namespace korvadel
