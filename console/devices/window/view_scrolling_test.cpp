#include "view_scrolling.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvadel {
namespace {

TEST(ViewScrollingTest, ScrollBarsTakeTheirRoomOnlyWhereTheCellsDoNotFit) {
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

TEST(ViewScrollingTest, FollowsASpanMovingTheViewAsLittleAsPossible) {
  struct Case {
    ViewAxis axis;
    int start;
    int length;
    int position;
  };
  const std::vector<Case> cases = {
      {{0, 100, 100}, 90, 10, 0},   // the whole axis in view
      {{0, 50, 100}, 20, 10, 0},    // already in view
      {{0, 50, 100}, 45, 10, 5},    // just below the view
      {{40, 50, 100}, 20, 10, 20},  // above the view
      {{0, 50, 100}, 90, 10, 50},   // at the end
      {{0, 5, 100}, 20, 10, 20},    // a view smaller than the span shows its start
      {{80, 50, 100}, 0, 10, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PositionShowing(c.axis, c.start, c.length), c.position)
        << c.axis.position << " " << c.start;
  }
}

TEST(ViewScrollingTest, ViewKeysMoveTheViewWithinTheCells) {
  // 80 x 25 cells of 9 x 18 pixels seen through 360 x 100 pixels: five whole rows a page.
  const auto view = [](int x, int y) { return ViewGeometry{{x, 360, 720}, {y, 100, 450}, 9, 18}; };
  struct Case {
    ViewKey key;
    ViewPosition from;
    ViewPosition to;
  };
  const std::vector<Case> cases = {
      {ViewKey::kLineDown, {0, 0}, {0, 18}},    {ViewKey::kLineUp, {0, 18}, {0, 0}},
      {ViewKey::kLineUp, {0, 0}, {0, 0}},       {ViewKey::kLineDown, {0, 345}, {0, 350}},
      {ViewKey::kColumnRight, {0, 0}, {9, 0}},  {ViewKey::kColumnRight, {360, 0}, {360, 0}},
      {ViewKey::kColumnLeft, {9, 36}, {0, 36}}, {ViewKey::kPageDown, {0, 0}, {0, 90}},
      {ViewKey::kPageUp, {0, 200}, {0, 110}},   {ViewKey::kPageUp, {0, 50}, {0, 0}},
      {ViewKey::kHome, {27, 200}, {27, 0}},     {ViewKey::kEnd, {27, 0}, {27, 350}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScrolledView(c.key, view(c.from.x, c.from.y)), c.to)
        << static_cast<int>(c.key) << " from " << c.from.x << "," << c.from.y;
  }
}

TEST(ViewScrollingTest, AViewAsLargeAsTheCellsNeverMoves) {
  const ViewGeometry whole{{0, 720, 720}, {0, 450, 450}, 9, 18};
  for (const ViewKey key :
       {ViewKey::kLineDown, ViewKey::kPageDown, ViewKey::kEnd, ViewKey::kColumnRight}) {
    EXPECT_EQ(ScrolledView(key, whole), (ViewPosition{0, 0}));
  }
}

}  // namespace
}  // namespace korvadel
