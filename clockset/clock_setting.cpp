#include "clock_setting.h"

#include "calendar.h"

namespace korvadel {

namespace {
// From 1980, as the kernel refuses a time earlier than 1970 plus its uptime; to 2099, the last
// year of the century that a PC's hardware clock keeps.
constexpr ValueRange kSettableYears{1980, 2099};

struct Field {
  const char* name;  // as its prompt calls it
  int value;
  ValueRange range;
};

std::optional<std::string> WhyNotInRange(const Field& field) {
  if (field.range.Holds(field.value)) return std::nullopt;
  return std::string(field.name) + " must be " + std::to_string(field.range.first) + " to " +
         std::to_string(field.range.last) + ", not " + std::to_string(field.value) + ".";
}

// The first field, in the order typed, that is not valid.
std::optional<std::string> WhyNotValid(const ClockSetting& setting) {
  const Field fields[] = {
      {"Hours", LowByte(setting.hour), kHours},
      {"Minutes", LowByte(setting.minute), kMinutes},
      {"Seconds", LowByte(setting.second), kSeconds},
      {"Year", setting.year, kSettableYears},
      {"Month", LowByte(setting.month), kMonths},
  };
  for (const Field& field : fields) {
    if (auto why = WhyNotInRange(field)) return why;
  }
  // By now the month is a real one, as DaysOf needs.
  return WhyNotInRange(
      {"Date", LowByte(setting.day), DaysOf(setting.year, LowByte(setting.month))});
}
}  // namespace

std::optional<std::string> SetClock(ClockService& clock, const ClockSetting& setting) {
  if (auto why = WhyNotValid(setting)) return why;
  switch (clock.SetClockTime(setting.hour, setting.minute, setting.second, 0)) {
    case ClockSetResult::kSet:
      break;
    case ClockSetResult::kNoRight:
      return "You have no right to set the system clock.";
    case ClockSetResult::kInvalidValue:
      return "The system did not take the new time.";
  }
  if (clock.SetClockDate(setting.year, setting.month, setting.day) != ClockSetResult::kSet) {
    return "The system took the new time but not the new date.";
  }
  return std::nullopt;
}

}  // namespace korvadel
