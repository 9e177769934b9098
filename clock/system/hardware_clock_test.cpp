#include "hardware_clock.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace korvadel {
namespace {

TEST(HardwareClockTest, KeepsUtcUnlessTheThirdLineOfAdjtimeSaysLocal) {
  struct Case {
    const char* adjtime;
    HardwareClockZone zone;
  };
  const Case cases[] = {
      {"0.0 0 0.0\n0\nLOCAL\n", HardwareClockZone::kLocal},
      {"0.0 0 0.0\n0\nLOCAL", HardwareClockZone::kLocal},
      {"0.0 0 0.0\n0\nUTC\n", HardwareClockZone::kUtc},
      {"LOCAL\n0\nUTC\n", HardwareClockZone::kUtc},
      {"0.0 0 0.0\nLOCAL\n", HardwareClockZone::kUtc},
      {"0.0 0 0.0\n0\nlocal\n", HardwareClockZone::kUtc},
      {"", HardwareClockZone::kUtc},
  };
  for (const Case& c : cases) EXPECT_EQ(HardwareClockZoneIn(c.adjtime), c.zone) << c.adjtime;
}

TEST(HardwareClockTest, ShowsTheMomentInItsZone) {
  // Every test of this binary sets its time zone: British summer time, an hour ahead of UTC.
  setenv("TZ", "Europe/London", 1);
  tzset();
  struct Case {
    HardwareClockZone zone;
    int year, month, day, hour;  // month 1 to 12
  };
  // 2024-07-01 23:30:15 UTC is already 2 July in London.
  const Case cases[] = {{HardwareClockZone::kUtc, 2024, 7, 1, 23},
                        {HardwareClockZone::kLocal, 2024, 7, 2, 0}};
  for (const Case& c : cases) {
    const rtc_time time = HardwareClockTime(1719876615, c.zone);
    EXPECT_EQ(time.tm_year + 1900, c.year);
    EXPECT_EQ(time.tm_mon + 1, c.month);
    EXPECT_EQ(time.tm_mday, c.day);
    EXPECT_EQ(time.tm_hour, c.hour);
    EXPECT_EQ(time.tm_min, 30);
    EXPECT_EQ(time.tm_sec, 15);
    EXPECT_EQ(time.tm_isdst, 0);
  }
}

}  // namespace
}  // namespace korvadel
