/*
 * Checks a table of dates against their text: no zero padding, zeros still shown, 65535 in full,
 * and the day of week left out.
 */
#include "clock_date_text.h"

#include <gtest/gtest.h>

namespace korvadel {
namespace {

TEST(ClockDateTextTest, FieldsInMinimalDigits) {
  const struct {
    ClockDate date;
    const char* text;
  } cases[] = {
      {{2009, 8, 5, 3}, "2009/8/5"},
      {{2026, 12, 31, 4}, "2026/12/31"},
      {{0, 0, 0, 0}, "0/0/0"},
      {{65535, 65535, 10, 0}, "65535/65535/10"},
  };
  for (const auto& c : cases) EXPECT_EQ(ClockDateText(c.date), c.text);
}

}  // namespace
}  // namespace korvadel
