#include "visible_area.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvadel {
namespace {

TEST(VisibleAreaTest, ScrollBarsTakeTheirRoomOnlyWhereTheCellsDoNotFit) {
  const Extent cells{720, 450};
  struct Case {
    Extent view;
    Extent visible;
  };
  const std::vector<Case> cases = {
      {{720, 450}, {720, 450}},  // sized to fit: no bars
      {{720, 449}, {704, 433}},  // too short: a bar down the side makes it too narrow too
      {{719, 450}, {703, 434}},  // too narrow: a bar across makes it too short too
      {{740, 300}, {724, 300}},  // too short, and wide enough for a bar down the side
      {{360, 100}, {344, 84}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VisibleArea(c.view, cells, 16), c.visible) << c.view.width << "x" << c.view.height;
  }
}

}  // namespace
}  // namespace korvadel
