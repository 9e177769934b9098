#include "local_moment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace korvadel {
namespace {

// Every test of this binary sets the time zone it reads local times in.
void UseTimeZone(const char* zone) {
  setenv("TZ", zone, 1);
  tzset();
}

class LocalMomentTest : public ::testing::Test {
 protected:
  void SetUp() override { UseTimeZone("UTC0"); }
};

std::tm LocalFields(int year, int month, int day, int hour, int minute, int second) {
  std::tm fields{};
  fields.tm_year = year - 1900;
  fields.tm_mon = month - 1;
  fields.tm_mday = day;
  fields.tm_hour = hour;
  fields.tm_min = minute;
  fields.tm_sec = second;
  return fields;
}

constexpr std::time_t k20090307 = 1236384000;  // 2009-03-07 00:00:00 UTC

TEST_F(LocalMomentTest, NewTimeKeepsTheDateAndTakesTheLow8BitsOfEachField) {
  struct Case {
    ClockWord hour, minute, second, hundredths;
    std::optional<std::time_t> seconds;
    long nanoseconds = 0;
  };
  const Case cases[] = {
      {12, 30, 0, 0, k20090307 + 45000}, {268, 30, 0, 0, k20090307 + 45000},  // hour 12
      {0, 256, 0, 0, k20090307},         {23, 59, 59, 99, k20090307 + 86399, 990'000'000},
      {24, 0, 0, 0, std::nullopt},       {255, 0, 0, 0, std::nullopt},
      {65535, 0, 0, 0, std::nullopt},    {0, 60, 0, 0, std::nullopt},
      {0, 0, 60, 0, std::nullopt},       {0, 0, 0, 100, std::nullopt},
  };
  const std::tm now = LocalFields(2009, 3, 7, 7, 5, 9);
  for (const Case& c : cases) {
    const auto moment = MomentWithNewTime(now, c.hour, c.minute, c.second, c.hundredths);
    ASSERT_EQ(moment.has_value(), c.seconds.has_value()) << c.hour << ":" << c.minute;
    if (!moment) continue;
    EXPECT_EQ(moment->tv_sec, *c.seconds) << c.hour << ":" << c.minute;
    EXPECT_EQ(moment->tv_nsec, c.nanoseconds);
  }
}

TEST_F(LocalMomentTest, NewDateKeepsTheTimeOfDayAndTakesOnlyRealDates) {
  struct Case {
    ClockWord year, month, day;
    std::optional<std::time_t> seconds;
  };
  const Case cases[] = {
      {2009, 8, 5, 1249455909},       {2024, 2, 29, 1709190309},   {2000, 2, 29, 951807909},
      {2009, 259, 65281, 1235891109},  // 2009/3/1
      {2023, 2, 29, std::nullopt},    {2100, 2, 29, std::nullopt}, {2009, 4, 31, std::nullopt},
      {2009, 13, 1, std::nullopt},    {2009, 1, 0, std::nullopt},  {2009, 0, 1, std::nullopt},
  };
  const std::tm now = LocalFields(2009, 3, 7, 7, 5, 9);
  for (const Case& c : cases) {
    const auto moment = MomentWithNewDate(now, 123, c.year, c.month, c.day);
    ASSERT_EQ(moment.has_value(), c.seconds.has_value())
        << c.year << "/" << c.month << "/" << c.day;
    if (!moment) continue;
    EXPECT_EQ(moment->tv_sec, *c.seconds) << c.year << "/" << c.month << "/" << c.day;
    EXPECT_EQ(moment->tv_nsec, 123);
  }
}

TEST_F(LocalMomentTest, FieldsAreLocalTime) {
  UseTimeZone("<+0530>-5:30");
  const auto moment = MomentWithNewTime(LocalFields(2009, 3, 7, 0, 0, 0), 12, 30, 0, 0);
  ASSERT_TRUE(moment);
  EXPECT_EQ(moment->tv_sec, k20090307 + 45000 - 19800);
}

}  // namespace
}  // namespace korvadel
