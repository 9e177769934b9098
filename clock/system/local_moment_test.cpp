#include "local_moment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace korvadel {
namespace {

// Every test of this binary sets the time zone it reads local times in.
void UseTimeZone(const char* zone) {
  setenv("TZ", zone, 1);
  tzset();
}

constexpr LocalMoment::Kind kMoment = LocalMoment::Kind::kMoment;
constexpr LocalMoment::Kind kSkipped = LocalMoment::Kind::kSkipped;
constexpr LocalMoment::Kind kNotReal = LocalMoment::Kind::kNotReal;

TEST(LocalMomentTest, IsTheOneMomentTheLocalClockShowsTheDateAndTime) {
  struct Case {
    const char* zone;
    ClockSetting setting;  // hour, minute, second, year, month, day
    LocalMoment::Kind kind;
    std::time_t seconds = 0;
  };
  const Case cases[] = {
      {"UTC0", {7, 5, 9, 2009, 3, 7}, kMoment, 1236409509},
      {"<+0530>-5:30", {7, 5, 9, 2009, 3, 7}, kMoment, 1236389709},
      // Summer time and winter time, whatever the offset of today.
      {"Europe/London", {12, 0, 0, 2024, 7, 1}, kMoment, 1719831600},
      {"Europe/London", {12, 0, 0, 2024, 1, 15}, kMoment, 1705320000},
      {"America/New_York", {12, 0, 0, 2024, 1, 15}, kMoment, 1705338000},
      // Skipped when the clocks go forward, including a whole day and a change of standard time.
      {"Europe/London", {1, 30, 0, 2024, 3, 31}, kSkipped},
      {"America/New_York", {2, 30, 0, 2024, 3, 10}, kSkipped},
      {"Europe/Moscow", {2, 30, 0, 2011, 3, 27}, kSkipped},
      {"Pacific/Apia", {12, 0, 0, 2011, 12, 30}, kSkipped},
      {"Europe/London", {2, 0, 0, 2024, 3, 31}, kMoment, 1711846800},
      // Twice when they go back: the first of the two, under the offset in force before.
      {"Europe/London", {1, 30, 0, 2024, 10, 27}, kMoment, 1729989000},
      {"America/New_York", {1, 30, 0, 2024, 11, 3}, kMoment, 1730611800},
      {"Europe/Moscow", {1, 30, 0, 2014, 10, 26}, kMoment, 1414272600},
      // The low 8 bits of all but the year: 268 is 12, 259 is March and 65281 the 1st.
      {"UTC0", {268, 256, 0, 2009, 259, 65281}, kMoment, 1235908800},
      {"UTC0", {24, 0, 0, 2009, 3, 7}, kNotReal},
      {"UTC0", {255, 0, 0, 2009, 3, 7}, kNotReal},
      {"UTC0", {0, 60, 0, 2009, 3, 7}, kNotReal},
      {"UTC0", {0, 0, 60, 2009, 3, 7}, kNotReal},
      {"UTC0", {0, 0, 0, 2023, 2, 29}, kNotReal},
      {"UTC0", {0, 0, 0, 2100, 2, 29}, kNotReal},
      {"UTC0", {0, 0, 0, 2009, 13, 1}, kNotReal},
      {"UTC0", {0, 0, 0, 2009, 1, 0}, kNotReal},
      {"UTC0", {0, 0, 0, 2024, 2, 29}, kMoment, 1709164800},
  };
  for (const Case& c : cases) {
    UseTimeZone(c.zone);
    const ClockSetting& s = c.setting;
    const std::string typed = std::string(c.zone) + " " + std::to_string(s.year) + "/" +
                              std::to_string(s.month) + "/" + std::to_string(s.day) + " " +
                              std::to_string(s.hour) + ":" + std::to_string(s.minute);
    const LocalMoment moment = MomentOf(s);
    EXPECT_EQ(moment.kind, c.kind) << typed;
    if (c.kind == kMoment) {
      EXPECT_EQ(moment.seconds, c.seconds) << typed;
    }
  }
}

}  // namespace
}  // namespace korvadel
