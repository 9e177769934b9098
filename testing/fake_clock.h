#pragma once

#include <functional>
#include <string>
#include <vector>

#include "clock_service.h"

namespace korvadel {

// A clock for tests: it shows a fixed moment, answers the set operations as told and keeps a record
// of them. It never touches the system clock.
class FakeClock final : public ClockService {
 public:
  ClockTime time{7, 5, 9, 42};
  ClockDate date{2009, 3, 7, 6};  // a Saturday
  ClockSetResult timeResult = ClockSetResult::kSet;
  ClockSetResult dateResult = ClockSetResult::kSet;
  // Each set call with its arguments, such as "SetClockTime 12 30 0 0", in the order made.
  std::vector<std::string> calls;
  // Told of each call as it is made, when set.
  std::function<void(const std::string& call)> onCall;

  ClockTime GetClockTime() override { return time; }
  ClockDate GetClockDate() override { return date; }
  ClockSetResult SetClockTime(ClockWord hour, ClockWord minute, ClockWord second,
                              ClockWord hundredths) override;
  ClockSetResult SetClockDate(ClockWord year, ClockWord month, ClockWord day) override;

 private:
  void Record(std::string call);
};

}  // namespace korvadel
