#pragma once

#include <ctime>
#include <optional>

#include "clock_service.h"

namespace korvadel {

inline constexpr long kNanosecondsPerHundredth = 10'000'000;

// The moment at which the local clock shows the new time of day on the date that `now` shows;
// none when the low 8 bits of the fields are no time of day.
std::optional<timespec> MomentWithNewTime(const std::tm& now, ClockWord hour, ClockWord minute,
                                          ClockWord second, ClockWord hundredths);

// The moment at which the local clock shows the new date at the time of day that `now` and
// `nanoseconds` show; none when the year and the low 8 bits of month and day are no date.
std::optional<timespec> MomentWithNewDate(const std::tm& now, long nanoseconds, ClockWord year,
                                          ClockWord month, ClockWord day);

}  // namespace korvadel
