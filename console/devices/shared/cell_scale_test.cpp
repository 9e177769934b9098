/*
 * Checks the scale taken from the screen's resolution, then walks the zoom steps to both limits
 * and compares the font sizes on the way.
 */
#include "cell_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace korvadel {
namespace {

TEST(CellScaleTest, TheStartingSizeFollowsTheScreensResolution) {
  struct Case {
    double dpi;
    double scale;
  };
  const std::vector<Case> cases = {
      {96, 1},
      {0, 1},
      {-1, 1},
      {72, 1},  // none, or a low one: the plain size
      {101, 1},
      {120, 1.25},
      {144, 1.5},
      {192, 2},
      {193.04, 2},
      {288, 3},
      // A setting no screen has: the largest sane size, or the plain one.
      {480, 5},
      {1e308, 5},
      {HUGE_VAL, 5},
      {-HUGE_VAL, 1},
      {NAN, 1},
  };
  // Quarters are exact in a double, so plain equality holds: 193.04 / 96 * 4 is about 8.04, rounds
  // to 8 and gives 2.
  for (const Case& c : cases) EXPECT_EQ(ScaleForDpi(c.dpi), c.scale) << c.dpi;
  EXPECT_EQ(FontSizeFor(2, 0), 2 * FontSizeFor(1, 0));
  EXPECT_EQ(MarginFor(2), 2 * MarginFor(1));
  // 1e308 times 96 overflows to infinity, which is capped to the largest scale, 5.
  EXPECT_EQ(FontSizeFor(1e308, 0), FontSizeFor(5, 0));
  EXPECT_EQ(MarginFor(NAN), MarginFor(1));
}

TEST(CellScaleTest, EachZoomStepGivesAnotherSizeUpToItsLimits) {
  int step = 0;
  int size = FontSizeFor(1, step);
  // An unchanged step marks the limit and ends the loop.
  for (;;) {
    const int next = ZoomStepAfter(step, ZoomStep::kIn);
    if (next == step) break;
    EXPECT_GT(FontSizeFor(1, next), size) << next;
    step = next;
    size = FontSizeFor(1, step);
  }
  EXPECT_EQ(size, 3 * FontSizeFor(1, 0));
  EXPECT_EQ(ZoomStepAfter(step, ZoomStep::kBack), 0);
  // Starts from the largest step, so this walk covers the whole range down.
  for (;;) {
    const int next = ZoomStepAfter(step, ZoomStep::kOut);
    if (next == step) break;
    EXPECT_LT(FontSizeFor(1, next), size) << next;
    step = next;
    size = FontSizeFor(1, step);
  }
  EXPECT_EQ(size, 8);  // half of 15, rounded
}

}  // namespace
}  // namespace korvadel
