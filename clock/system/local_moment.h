#pragma once

#include <ctime>

#include "clock_service.h"

namespace korvadel {

// A new date and time of day in the machine's time zone, as one moment.
struct LocalMoment {
  enum class Kind {
    kMoment,
    kSkipped,  // that day has no such local time: the clocks went forward over it
    kNotReal,  // the low 8 bits of the fields, and the year, are no time of day and date
  };
  Kind kind = Kind::kNotReal;
  std::time_t seconds = 0;  // for kMoment: since the epoch, in UTC
};

// Where a local time occurs twice (the clocks go back), the first of the two.
LocalMoment MomentOf(const ClockSetting& setting);

}  // namespace korvadel
