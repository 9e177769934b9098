#include "system_clock.h"

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <optional>

#include "local_moment.h"

namespace korvadel {

namespace {
struct LocalReading {
  std::tm local;
  long nanoseconds;
};

LocalReading ReadLocalClock() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  return {local, now.tv_nsec};
}

// The system gives these fields as 8-bit values.
ClockWord Widen(int field) { return static_cast<std::uint8_t>(field); }

ClockSetResult SetTo(const std::optional<timespec>& moment) {
  if (!moment) return ClockSetResult::kInvalidValue;
  if (clock_settime(CLOCK_REALTIME, &*moment) == 0) return ClockSetResult::kSet;
  // EINVAL: a moment the kernel cannot hold, such as one before it started.
  return errno == EPERM ? ClockSetResult::kNoRight : ClockSetResult::kInvalidValue;
}
}  // namespace

ClockTime SystemClock::GetClockTime() {
  const LocalReading now = ReadLocalClock();
  return {Widen(now.local.tm_hour), Widen(now.local.tm_min), Widen(now.local.tm_sec),
          Widen(static_cast<int>(now.nanoseconds / kNanosecondsPerHundredth))};
}

ClockDate SystemClock::GetClockDate() {
  const LocalReading now = ReadLocalClock();
  return {static_cast<ClockWord>(now.local.tm_year + 1900), Widen(now.local.tm_mon + 1),
          Widen(now.local.tm_mday), Widen(now.local.tm_wday)};
}

ClockSetResult SystemClock::SetClockTime(ClockWord hour, ClockWord minute, ClockWord second,
                                         ClockWord hundredths) {
  return SetTo(MomentWithNewTime(ReadLocalClock().local, hour, minute, second, hundredths));
}

ClockSetResult SystemClock::SetClockDate(ClockWord year, ClockWord month, ClockWord day) {
  const LocalReading now = ReadLocalClock();
  return SetTo(MomentWithNewDate(now.local, now.nanoseconds, year, month, day));
}

}  // namespace korvadel
