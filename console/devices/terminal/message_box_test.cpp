#include "message_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvadel {
namespace {

const std::string kMessage = "Runtime error 106 at 59D4:000F.";

TEST(MessageBoxTest, FitsTheAreaWrappingTheMessageWhenItMust) {
  struct Case {
    int rows;
    int columns;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {25, 80, {kMessage}},
      {20, 40, {kMessage}},
      {20, 30, {"Runtime error 106 at", "59D4:000F."}},
      {20, 20, {"Runtime error", "106 at", "59D4:000F."}},
      {20, 12, {"Runtime", "error", "106 at", "59D4:00", "0F."}},
  };
  for (const Case& c : cases) {
    const MessageBox box(kMessage, c.rows, c.columns, -1);
    EXPECT_EQ(box.lines, c.lines) << c.columns;
    EXPECT_LE(box.left + box.width, c.columns) << c.columns;
    EXPECT_GE(box.left, 0);
    EXPECT_LE(box.top + box.Height(), c.rows) << c.columns;
    EXPECT_TRUE(box.OnButton(box.ButtonRow(), box.ButtonLeft()));
    EXPECT_FALSE(box.OnButton(box.ButtonRow() - 1, box.ButtonLeft()));
  }
}

TEST(MessageBoxTest, StandsOffTheCursorsRowWhereThereIsRoom) {
  struct Case {
    int rows;
    int cursorRow;
    int top;
  };
  const std::vector<Case> cases = {
      {25, -1, 9},   // no cursor in view: the middle
      {25, 3, 9},    // the middle hides nothing
      {25, 10, 15},  // below, where there is more room
      {25, 14, 4},   // above
      {11, 4, 5},    // just below: the only side with room
      {8, 3, 1},     // no side has room: the middle, over the cursor
  };
  for (const Case& c : cases) {
    const MessageBox box(kMessage, c.rows, 80, c.cursorRow);
    EXPECT_EQ(box.top, c.top) << c.rows << " rows, cursor on " << c.cursorRow;
    if (c.top != (c.rows - box.Height()) / 2) {
      EXPECT_TRUE(c.cursorRow < box.top || c.cursorRow >= box.top + box.Height());
    }
  }
}

}  // namespace
}  // namespace korvadel
