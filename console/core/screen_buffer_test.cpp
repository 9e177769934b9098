/*
 * Drives the buffer with PutText, Put, NewRow and EraseBack, then checks cells, extents and cursor
 * around the edges: the last column, the last row and the top left cell.
 */
#include "screen_buffer.h"

#include <gtest/gtest.h>

#include "put_text.h"

namespace korvadel {
namespace {

TEST(ScreenBufferTest, WrapsAfterTheLastColumn) {
  ScreenBuffer screen;
  PutText(screen, std::string(79, 'a'));
  EXPECT_TRUE(screen.Put('b'));
  EXPECT_EQ(screen.Cursor(), (ScreenPosition{1, 0}));
  EXPECT_FALSE(screen.Put('c'));
  EXPECT_EQ(screen.RowText(0), std::string(79, 'a') + "b");
  EXPECT_EQ(screen.RowText(1), "c");
  EXPECT_EQ(screen.Cursor(), (ScreenPosition{1, 1}));
}

// The first 24 of the 27 new rows take the cursor down to row 24, and the other three scroll.
// Buffer row 0 is then screen row 3, and the cursor's lasting row is 3 + 24 = 27.
TEST(ScreenBufferTest, ScrollsOffTheTopBelowTheLastRow) {
  ScreenBuffer screen;
  for (int row = 0; row < 27; ++row) {
    PutText(screen, "row " + std::to_string(row));
    screen.NewRow();
  }
  EXPECT_EQ(screen.Cursor().row - screen.CursorRow(), 3u);  // three rows scrolled off
  EXPECT_EQ(screen.RowText(0), "row 3");
  EXPECT_EQ(screen.RowText(23), "row 26");
  EXPECT_EQ(screen.RowText(24), "");
  EXPECT_EQ(screen.CursorRow(), 24);
  EXPECT_EQ(screen.Cursor(), (ScreenPosition{27, 0}));
  EXPECT_EQ(screen.RowOf({2, 0}), -1);
  EXPECT_EQ(screen.RowOf({3, 0}), 0);
}

TEST(ScreenBufferTest, EraseBackBlanksTheCellAndStepsOverARowStart) {
  ScreenBuffer screen;
  // 80 characters fill row 0 and wrap; the last one lands at the start of row 1, so the second
  // EraseBack has to cross the row start.
  PutText(screen, std::string(81, 'a'));
  screen.EraseBack();
  EXPECT_EQ(screen.Cursor(), (ScreenPosition{1, 0}));
  EXPECT_EQ(screen.RowExtent(1), 0);
  screen.EraseBack();
  EXPECT_EQ(screen.Cursor(), (ScreenPosition{0, 79}));
  EXPECT_EQ(screen.Cell(0, 79), ' ');
  EXPECT_EQ(screen.RowExtent(0), 79);
}

TEST(ScreenBufferTest, EraseBackAtTheTopLeftDoesNothing) {
  ScreenBuffer screen;
  screen.EraseBack();
  EXPECT_EQ(screen.Cursor(), (ScreenPosition{0, 0}));
}

}  // namespace
}  // namespace korvadel
