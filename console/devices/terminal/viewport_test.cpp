/*
 * Checks the viewport's arithmetic through its top left corner: views as large as the screen,
 * smaller ones that follow a cell or obey keys, and views that are resized.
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

TEST(ViewportTest, ALargeTerminalShowsTheWholeScreenWhateverTheKeys) {
  Viewport view;
  view.Fit(50, 132);
  EXPECT_EQ(view.Rows(), 25);
  EXPECT_EQ(view.Columns(), 80);
  for (const ViewKey key :
       {ViewKey::kLineDown, ViewKey::kColumnRight, ViewKey::kPageDown, ViewKey::kEnd}) {
    view.Move(key);
    EXPECT_EQ(Corner(view), "0,0");
  }
  view.Follow(24, 79);
  EXPECT_EQ(Corner(view), "0,0");
}

TEST(ViewportTest, ASmallViewFollowsTheCursorAndMovesWithTheKeys) {
  Viewport view;
  view.Fit(10, 40);
  // Row 24 becomes the last of ten rows, so the top is 24 - 10 + 1 = 15.
  view.Follow(24, 5);
  EXPECT_EQ(Corner(view), "15,0");  // as little as it takes
  // Row 12 lies above the view and becomes its top; column 60 becomes the last of 40, so the left
  // is 60 - 40 + 1 = 21.
  view.Follow(12, 60);
  EXPECT_EQ(Corner(view), "12,21");
  struct Step {
    ViewKey key;
    std::string corner;
  };
  // The steps share one view, so each corner depends on the one before.
  const std::vector<Step> steps = {
      {ViewKey::kLineDown, "13,21"},   {ViewKey::kColumnLeft, "13,20"},
      {ViewKey::kPageDown, "15,20"},  // no further than the last row
      {ViewKey::kLineDown, "15,20"},   {ViewKey::kPageUp, "5,20"},
      {ViewKey::kHome, "0,0"},         {ViewKey::kLineUp, "0,0"},
      {ViewKey::kColumnLeft, "0,0"},   {ViewKey::kEnd, "15,0"},
      {ViewKey::kColumnRight, "15,1"},
  };
  for (const Step& step : steps) {
    view.Move(step.key);
    EXPECT_EQ(Corner(view), step.corner) << static_cast<int>(step.key);
  }
  // The view now covers rows 15 to 24 and columns 1 to 40.
  EXPECT_TRUE(view.Shows(15, 1));
  EXPECT_FALSE(view.Shows(14, 1));
  EXPECT_FALSE(view.Shows(15, 41));
}

TEST(ViewportTest, AResizeKeepsTheViewOnTheScreen) {
  Viewport view;
  view.Fit(10, 40);
  view.Move(ViewKey::kEnd);
  // The top was 15, but 20 rows fit on the screen only from row 5 up.
  view.Fit(20, 80);
  EXPECT_EQ(Corner(view), "5,0");
  view.Fit(30, 100);
  EXPECT_EQ(Corner(view), "0,0");
}

}  // namespace
}  // namespace korvadel
