#include "local_moment.h"

#include "calendar.h"

namespace korvadel {

namespace {
constexpr int kHundredthsPerSecond = 100;

// `fields` hold a real date and time of day, so mktime only looks up the time zone's offset.
std::optional<timespec> LocalMoment(std::tm fields, long nanoseconds) {
  fields.tm_isdst = -1;  // whether summer time is in force on that day is the time zone's to say
  const std::time_t seconds = std::mktime(&fields);
  if (seconds == static_cast<std::time_t>(-1)) return std::nullopt;
  return timespec{seconds, nanoseconds};
}
}  // namespace

std::optional<timespec> MomentWithNewTime(const std::tm& now, ClockWord hour, ClockWord minute,
                                          ClockWord second, ClockWord hundredths) {
  std::tm fields = now;
  fields.tm_hour = LowByte(hour);
  fields.tm_min = LowByte(minute);
  fields.tm_sec = LowByte(second);
  if (!IsTimeOfDay(fields.tm_hour, fields.tm_min, fields.tm_sec) ||
      LowByte(hundredths) >= kHundredthsPerSecond) {
    return std::nullopt;
  }
  return LocalMoment(fields, LowByte(hundredths) * kNanosecondsPerHundredth);
}

std::optional<timespec> MomentWithNewDate(const std::tm& now, long nanoseconds, ClockWord year,
                                          ClockWord month, ClockWord day) {
  if (!IsDate(year, LowByte(month), LowByte(day))) return std::nullopt;
  std::tm fields = now;
  fields.tm_year = year - 1900;
  fields.tm_mon = LowByte(month) - 1;
  fields.tm_mday = LowByte(day);
  return LocalMoment(fields, nanoseconds);
}

}  // namespace korvadel
