#pragma once

namespace korvadel {

// The values a field of a time of day or of a Gregorian date can take.
struct ValueRange {
  int first;
  int last;
  constexpr bool Holds(int value) const { return first <= value && value <= last; }
};

inline constexpr ValueRange kHours{0, 23};
inline constexpr ValueRange kMinutes{0, 59};
inline constexpr ValueRange kSeconds{0, 59};
inline constexpr ValueRange kMonths{1, 12};

// The days of `month` (in kMonths) in `year`.
ValueRange DaysOf(int year, int month);

bool IsTimeOfDay(int hour, int minute, int second);
bool IsDate(int year, int month, int day);

}  // namespace korvadel
