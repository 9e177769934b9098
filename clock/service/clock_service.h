#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "clock_authorisation.h"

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

// A new local date and time of day, as the words typed for it.
struct ClockSetting {
  ClockWord hour = 0;
  ClockWord minute = 0;
  ClockWord second = 0;
  ClockWord year = 0;
  ClockWord month = 0;
  ClockWord day = 0;
};

// What became of a new date and time. Only kSet and kSetUntilRestart changed the clock.
enum class ClockSetResult {
  kSet,
  kSetUntilRestart,  // the system clock only: the hardware clock keeps the old time
  kNoRight,          // the kernel refused: only root may set its clock
  kNotAllowed,       // the system's policy refused, or authorisation was dismissed or impossible
  kAutomaticSync,    // automatic time synchronisation is on and would put the clock back
  kNoSuchLocalTime,  // skipped here, as when the clocks go forward
  kInvalidValue,     // no such time of day or date, or one the clock cannot hold
  kNoAnswer,         // the time-date service did not answer in time, or a signal came first
  kServiceLost,      // the time-date service, or the bus to it, went away before it answered
  kFailed,           // any other refusal; the report holds the system's message
};

struct ClockSetReport {
  // A result is its own report where there is no message to add.
  ClockSetReport(ClockSetResult result = ClockSetResult::kSet, std::string message = {},
                 bool serviceAsked = false)
      : result(result), message(std::move(message)), serviceAsked(serviceAsked) {}

  ClockSetResult result;
  std::string message;  // for kFailed; for kSetUntilRestart, why the hardware clock was not set
  // For kNoAnswer and kServiceLost: the service had been asked to set the clock, so it may have
  // done so, or may yet.
  bool serviceAsked = false;
};

// The system clock, on local time. Setting hands the system the low 8 bits of every field but the
// year, and sets the whole date and time as one moment; a value that is no real time or date is
// refused, never carried over into another moment.
class ClockService {
 public:
  virtual ~ClockService() = default;

  virtual ClockTime GetClockTime() = 0;
  virtual ClockDate GetClockDate() = 0;
  virtual ClockSetReport SetClock(const ClockSetting& setting,
                                  const ClockAuthorisation& authorisation) = 0;
};

// What the system gets of a field that setting narrows.
constexpr int LowByte(ClockWord word) { return word & 0xFF; }

}  // namespace korvadel
