#pragma once

#include <functional>
#include <string>
#include <vector>

#include "clock_service.h"

namespace korvadel {

// A clock for tests: it shows a fixed moment, answers the set operation as told and keeps a record
// of it. It never touches the system clock.
class FakeClock final : public ClockService {
 public:
  ClockTime time{7, 5, 9, 42};
  ClockDate date{2009, 3, 7, 6};  // a Saturday
  ClockSetReport report;
  // Each set call with its arguments and who may be asked, such as "SetClock 12 30 0 2009 8 5
  // none", in the order made.
  std::vector<std::string> calls;
  // Told of each call as it is made, when set.
  std::function<void(const std::string& call)> onCall;

  ClockTime GetClockTime() override { return time; }
  ClockDate GetClockDate() override { return date; }
  ClockSetReport SetClock(const ClockSetting& setting,
                          const ClockAuthorisation& authorisation) override;
};

}  // namespace korvadel
