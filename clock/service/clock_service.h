#pragma once

#include <cstdint>

namespace korvadel {

// Every clock field is an unsigned 16-bit word.
using ClockWord = std::uint16_t;

struct ClockTime {
  ClockWord hour = 0;  // 0 to 23
  ClockWord minute = 0;
  ClockWord second = 0;
  ClockWord hundredths = 0;
};

struct ClockDate {
  ClockWord year = 0;       // the full year, such as 2009
  ClockWord month = 0;      // 1 to 12
  ClockWord day = 0;        // 1 to 31
  ClockWord dayOfWeek = 0;  // 0 Sunday to 6 Saturday
};

// What became of a new time or date. Only kSet changed the clock.
enum class ClockSetResult {
  kSet,
  kNoRight,       // the user may not set the clock
  kInvalidValue,  // no such time of day or date, or one the clock cannot hold
};

// The system clock, on local time. The set operations hand the system the low 8 bits of every
// field but the year; a value that is no real time or date is refused, never carried over into
// another moment.
class ClockService {
 public:
  virtual ~ClockService() = default;

  virtual ClockTime GetClockTime() = 0;
  virtual ClockDate GetClockDate() = 0;
  // The new time of day, on the current date.
  virtual ClockSetResult SetClockTime(ClockWord hour, ClockWord minute, ClockWord second,
                                      ClockWord hundredths) = 0;
  // The new date, at the current time of day.
  virtual ClockSetResult SetClockDate(ClockWord year, ClockWord month, ClockWord day) = 0;
};

// What the system gets of a field that the set operations narrow.
constexpr int LowByte(ClockWord word) { return word & 0xFF; }

}  // namespace korvadel
