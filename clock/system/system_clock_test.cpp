#include "system_clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "system_clock_second.h"

namespace korvadel {
namespace {

TEST(SystemClockTest, ReadsTheLocalTimeAndDate) {
  // Every test of this binary sets its time zone; this one shows where UTC is taken for local.
  setenv("TZ", "<+0530>-5:30", 1);
  tzset();
  SystemClock clock;
  const std::time_t before = SystemClockSecond();
  const ClockTime time = clock.GetClockTime();
  const ClockDate date = clock.GetClockDate();
  const std::time_t after = SystemClockSecond();

  std::tm shown{};
  shown.tm_year = date.year - 1900;
  shown.tm_mon = date.month - 1;
  shown.tm_mday = date.day;
  shown.tm_hour = time.hour;
  shown.tm_min = time.minute;
  shown.tm_sec = time.second;
  const std::time_t moment = timegm(&shown) - 19800;
  EXPECT_LE(before, moment);
  EXPECT_LE(moment, after);
  EXPECT_LT(time.hundredths, 100);
  EXPECT_EQ(date.dayOfWeek, shown.tm_wday);
}

}  // namespace
}  // namespace korvadel
