/*
 * Checks where the view's corner ends up after fitting, following the cursor, moving by key and
 * resizing. Corners are compared as "top,left" strings, so a failure prints both numbers at once.
 * Most expected values come from two rules: the corner cannot pass the screen's size less the
 * view's, and a cell brought in from below or the right lands on the view's last row or column.
 */
#include "viewport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvadel {
namespace {

std::string Corner(const Viewport& view) {
  return std::to_string(view.Top()) + "," + std::to_string(view.Left());
}

// The room of 50 x 132 is cut to 25 x 80, which leaves 0,0 as the one corner possible, so no key
// can move the view.
TEST(ViewportTest, ALargeTerminalShowsTheWholeScreenWhateverTheKeys) {
  Viewport view;
  view.Fit(50, 132);
  EXPECT_EQ(view.Rows(), 25);
  EXPECT_EQ(view.Columns(), 80);
  for (const ViewKey key :
       {ViewKey::kLineDown, ViewKey::kColumnRight, ViewKey::kPageDown, ViewKey::kEnd}) {
    view.Move(key, 24, 79);
    EXPECT_EQ(Corner(view), "0,0");
  }
  view.Follow(24, 79);
  EXPECT_EQ(Corner(view), "0,0");
  EXPECT_FALSE(view.IsCut());
  // One column short is enough for the view to count as cut.
  view.Fit(25, 79);
  EXPECT_TRUE(view.IsCut());
}

TEST(ViewportTest, ASmallViewFollowsTheCursorAndMovesWithTheKeys) {
  Viewport view;
  view.Fit(10, 40);
  view.Follow(24, 5);
  EXPECT_EQ(Corner(view), "15,0");  // as little as it takes
  // Row 12 is above the top, 15, so it becomes the top; column 60 is past the right edge, so left
  // becomes 60 - 40 + 1 = 21.
  view.Follow(12, 60);
  EXPECT_EQ(Corner(view), "12,21");
  // The cursor stays at the last row's start.
  const int cursorRow = 24;
  const int cursorColumn = 0;
  struct Step {
    ViewKey key;
    std::string corner;
  };
  // The steps run on one view, each starting from the corner the last one left, so their order
  // matters. Page Down from 13 asks for 23 and is held at 15, which is 25 - 10.
  const std::vector<Step> steps = {
      {ViewKey::kLineDown, "13,21"},   {ViewKey::kColumnLeft, "13,20"},
      {ViewKey::kPageDown, "15,20"},  // no further than the last row
      {ViewKey::kLineDown, "15,20"},   {ViewKey::kPageUp, "5,20"},
      {ViewKey::kHome, "0,0"},         {ViewKey::kLineUp, "0,0"},
      {ViewKey::kColumnLeft, "0,0"},   {ViewKey::kEnd, "15,0"},
      {ViewKey::kColumnRight, "15,1"},
  };
  for (const Step& step : steps) {
    view.Move(step.key, cursorRow, cursorColumn);
    EXPECT_EQ(Corner(view), step.corner) << static_cast<int>(step.key);
  }
  // With the corner at 15,1 the view covers columns 1 to 40, so column 41 is the first one
  // outside.
  EXPECT_TRUE(view.Shows(15, 1));
  EXPECT_FALSE(view.Shows(14, 1));
  EXPECT_FALSE(view.Shows(15, 41));
}

TEST(ViewportTest, ViewKeysMoveTheViewWithinTheScreen) {
  // Five whole rows and 40 columns in view: a page is five rows.
  struct Case {
    ViewKey key;
    int fromTop;
    int fromLeft;
    std::string to;
  };
  const std::vector<Case> cases = {
      {ViewKey::kLineDown, 0, 0, "1,0"},
      {ViewKey::kLineUp, 1, 0, "0,0"},
      {ViewKey::kLineUp, 0, 0, "0,0"},
      {ViewKey::kLineDown, 20, 0, "20,0"},
      {ViewKey::kColumnRight, 0, 0, "0,1"},
      {ViewKey::kColumnRight, 0, 40, "0,40"},
      {ViewKey::kColumnLeft, 2, 1, "2,0"},
      {ViewKey::kPageDown, 0, 0, "5,0"},
      {ViewKey::kPageUp, 11, 0, "6,0"},
      {ViewKey::kPageUp, 2, 0, "0,0"},
      {ViewKey::kHome, 11, 3, "0,0"},
      {ViewKey::kPageDown, 18, 0, "20,0"},
      // A wheel's notch: three rows, as far as the screen goes.
      {ViewKey::kScrollDown, 0, 2, "3,2"},
      {ViewKey::kScrollDown, 19, 0, "20,0"},
      {ViewKey::kScrollUp, 7, 0, "4,0"},
      {ViewKey::kScrollUp, 2, 0, "0,0"},
  };
  for (const Case& c : cases) {
    // Each case has its own view, whose corner can go no further than 20,40.
    Viewport view;
    view.Fit(5, 40);
    view.Place(c.fromTop, c.fromLeft);
    // The cursor plays no part here, as End, the one key that uses it, is not among the cases.
    view.Move(c.key, 0, 0);
    EXPECT_EQ(Corner(view), c.to) << static_cast<int>(c.key) << " from " << c.fromTop << ","
                                  << c.fromLeft;
  }
}

TEST(ViewportTest, HomeIsTheTopOfTheScreenAndEndTheCursorsRow) {
  struct Case {
    int cursorRow;
    int cursorColumn;
    std::string end;
  };
  // End asks for the cursor's row less 9 and its column less 39, held at 0: cell 12,60 gives 3,21,
  // while 3,5 would give -6,-34 and so gives 0,0.
  const std::vector<Case> cases = {
      {24, 0, "15,0"},
      {12, 60, "3,21"},
      {3, 5, "0,0"},
      {9, 79, "0,40"},
  };
  for (const Case& c : cases) {
    Viewport view;
    view.Fit(10, 40);
    // Starts away from both edges, so Home has to move the view in both directions.
    view.Place(7, 30);
    view.Move(ViewKey::kHome, c.cursorRow, c.cursorColumn);
    EXPECT_EQ(Corner(view), "0,0");
    view.Move(ViewKey::kEnd, c.cursorRow, c.cursorColumn);
    EXPECT_EQ(Corner(view), c.end) << c.cursorRow << "," << c.cursorColumn;
    EXPECT_TRUE(view.Shows(c.cursorRow, c.cursorColumn));
  }
}

// End puts the top at 15. Twenty rows leave 5 as the furthest top, and room for the whole screen
// leaves 0, so each Fit must pull the corner back.
TEST(ViewportTest, AResizeKeepsTheViewOnTheScreen) {
  Viewport view;
  view.Fit(10, 40);
  view.Move(ViewKey::kEnd, 24, 0);
  view.Fit(20, 80);
  EXPECT_EQ(Corner(view), "5,0");
  view.Fit(30, 100);
  EXPECT_EQ(Corner(view), "0,0");
}

}  // namespace
}  // namespace korvadel
