#pragma once

#include <optional>
#include <string>

#include "clock_service.h"

namespace korvadel {

// The six numbers typed for a new time and date, as the words the set operations take.
struct ClockSetting {
  ClockWord hour = 0;
  ClockWord minute = 0;
  ClockWord second = 0;
  ClockWord year = 0;
  ClockWord month = 0;
  ClockWord day = 0;
};

// Sets the time, then the date, but only when the setting is a real time of day and date (its
// fields taken as the system gets them), so that the clock is never left half set. Gives why the
// clock was not set, in plain words, or nothing when it was.
std::optional<std::string> SetClock(ClockService& clock, const ClockSetting& setting);

}  // namespace korvadel
