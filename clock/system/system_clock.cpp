/*
 * Reads the system clock as local calendar fields and sets it from such fields. To set it,
 * SetClock turns the fields into one moment, offers that to the time-date service, and turns to
 * the kernel's clock and then the hardware clock only when the service gives no report.
 */
#include "system_clock.h"

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <utility>

#include "hardware_clock.h"
#include "local_moment.h"
#include "time_date_service.h"

namespace korvadel {

namespace {
// tv_nsec stays below 1,000,000,000, so the quotient runs from 0 to 99: 250,000,000 gives 25.
constexpr long kNanosecondsPerHundredth = 10'000'000;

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

// Without the time-date service: the kernel's clock, then the hardware clock.
ClockSetReport SetKernelClock(std::time_t moment) {
  const timespec whole{moment, 0};
  if (clock_settime(CLOCK_REALTIME, &whole) != 0) {
    // EINVAL: a moment the kernel cannot hold, such as one before it started.
    return {errno == EPERM ? ClockSetResult::kNoRight : ClockSetResult::kInvalidValue};
  }
  // Comes after the kernel's clock, so a refusal there leaves the hardware clock untouched. A
  // failure here gets a result of its own, because the running clock is already set.
  std::string failure = WriteHardwareClock(moment);
  if (failure.empty()) return {ClockSetResult::kSet};
  return {ClockSetResult::kSetUntilRestart, std::move(failure)};
}
}  // namespace

ClockTime SystemClock::GetClockTime() {
  const LocalReading now = ReadLocalClock();
  return {Widen(now.local.tm_hour), Widen(now.local.tm_min), Widen(now.local.tm_sec),
          Widen(static_cast<int>(now.nanoseconds / kNanosecondsPerHundredth))};
}

ClockDate SystemClock::GetClockDate() {
  const LocalReading now = ReadLocalClock();
  // The year is not put through Widen, since 2024 does not fit in 8 bits.
  return {static_cast<ClockWord>(now.local.tm_year + 1900), Widen(now.local.tm_mon + 1),
          Widen(now.local.tm_mday), Widen(now.local.tm_wday)};
}

ClockSetReport SystemClock::SetClock(const ClockSetting& setting,
                                     const ClockAuthorisation& authorisation) {
  const LocalMoment moment = MomentOf(setting);
  switch (moment.kind) {
    case LocalMoment::Kind::kMoment:
      break;
    case LocalMoment::Kind::kSkipped:
      return {ClockSetResult::kNoSuchLocalTime};
    case LocalMoment::Kind::kNotReal:
      return {ClockSetResult::kInvalidValue};
  }
  // Any report ends the call, whatever its result, so the direct way is no second try after the
  // service has answered.
  if (auto report = SetThroughTimeDateService(moment.seconds, authorisation)) return *report;
  return SetKernelClock(moment.seconds);
}

}  // namespace korvadel
