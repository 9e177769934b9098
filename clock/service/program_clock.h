#pragma once

#include "clock_service.h"

namespace korvadel {

// The clock a program runs on: the system clock in the programs themselves, a fake one in the
// test builds of them. Each kind of build links exactly one definition.
ClockService& ProgramClock();

}  // namespace korvadel
