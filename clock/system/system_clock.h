#pragma once

#include "clock_service.h"

namespace korvadel {

// The Linux system clock (CLOCK_REALTIME) on the local time zone. It is set through systemd's
// time-date service where that runs, so that the system's policy decides who may; otherwise
// directly, which needs the right to set the clock (CAP_SYS_TIME), and then the hardware clock.
class SystemClock final : public ClockService {
 public:
  ClockTime GetClockTime() override;
  ClockDate GetClockDate() override;
  ClockSetReport SetClock(const ClockSetting& setting,
                          const ClockAuthorisation& authorisation) override;
};

}  // namespace korvadel
