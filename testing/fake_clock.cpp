#include "fake_clock.h"

#include <utility>

namespace korvadel {

ClockSetResult FakeClock::SetClockTime(ClockWord hour, ClockWord minute, ClockWord second,
                                       ClockWord hundredths) {
  Record("SetClockTime " + std::to_string(hour) + " " + std::to_string(minute) + " " +
         std::to_string(second) + " " + std::to_string(hundredths));
  return timeResult;
}

ClockSetResult FakeClock::SetClockDate(ClockWord year, ClockWord month, ClockWord day) {
  Record("SetClockDate " + std::to_string(year) + " " + std::to_string(month) + " " +
         std::to_string(day));
  return dateResult;
}

void FakeClock::Record(std::string call) {
  if (onCall) onCall(call);
  calls.push_back(std::move(call));
}

}  // namespace korvadel
