#pragma once

#include "clock_service.h"

namespace korvadel {

// The Linux system clock (CLOCK_REALTIME) on the local time zone. Setting it needs the right to
// set the clock (CAP_SYS_TIME); without it the system refuses and nothing changes.
class SystemClock final : public ClockService {
 public:
  ClockTime GetClockTime() override;
  ClockDate GetClockDate() override;
  ClockSetResult SetClockTime(ClockWord hour, ClockWord minute, ClockWord second,
                              ClockWord hundredths) override;
  ClockSetResult SetClockDate(ClockWord year, ClockWord month, ClockWord day) override;
};

}  // namespace korvadel
