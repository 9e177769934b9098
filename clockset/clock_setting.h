#pragma once

#include <string>
#include <vector>

#include "clock_service.h"

namespace korvadel {

// Whether the clock was set, and the rows that say why not, or what else to know.
struct ClockSetOutcome {
  bool set = false;
  std::vector<std::string> rows;
};

// Sets the date and time as one moment, but only when the setting is a real time of day and date
// (its fields taken as the system gets them), so that the clock is never set to another moment
// than the one typed.
ClockSetOutcome SetClock(ClockService& clock, const ClockSetting& setting,
                         const ClockAuthorisation& authorisation);

}  // namespace korvadel
