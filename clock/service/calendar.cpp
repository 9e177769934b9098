/*
 * Checks times and dates field by field against inclusive ranges, February's depending on the
 * year.
 */
#include "calendar.h"

namespace korvadel {

namespace {
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }
}  // namespace

ValueRange DaysOf(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int days = month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
  return {1, days};
}

bool IsTimeOfDay(int hour, int minute, int second) {
  return kHours.Holds(hour) && kMinutes.Holds(minute) && kSeconds.Holds(second);
}

bool IsDate(int year, int month, int day) {
  // The month goes first: DaysOf indexes its table by month - 1, so 13 would read past the end.
  return kMonths.Holds(month) && DaysOf(year, month).Holds(day);
}

}  // namespace korvadel
