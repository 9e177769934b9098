/*
 * Checks the exact bytes TypedLineEcho sends as a line is typed, corrected and ended. Each
 * expected string is the change since the call before, so the order of the Update calls matters.
 */
#include "typed_line_echo.h"

#include <gtest/gtest.h>

#include "put_text.h"

namespace korvadel {
namespace {

const Viewport kView;

TEST(TypedLineEchoTest, EchoesEachChangeAndErasesTheLineAtItsEnter) {
  ScreenBuffer screen;
  TypedLineEcho echo;
  PutText(screen, "n: ");
  const ScreenPosition start = screen.Cursor();
  EXPECT_EQ(echo.Update({screen, start, kView}), "");
  PutText(screen, "12\xB1");
  EXPECT_EQ(echo.Update({screen, start, kView}), "12\xC2\xB1");
  screen.EraseBack();
  screen.EraseBack();
  PutText(screen, "5");
  EXPECT_EQ(echo.Update({screen, start, kView}), "\b \b\b \b5");
  // Rewrite gives the whole line and leaves the state alone: the Enter below still erases two
  // characters.
  EXPECT_EQ(echo.Rewrite(), "15");
  screen.NewRow();
  EXPECT_EQ(echo.Update({screen, {}, kView}), "\b \b\b \b");
  PutText(screen, "output");
  EXPECT_EQ(echo.Update({screen, {}, kView}), "");
}

TEST(TypedLineEchoTest, FollowsALineThatWrapsOntoTheNextRow) {
  ScreenBuffer screen;
  TypedLineEcho echo;
  PutText(screen, std::string(78, '-'));
  const ScreenPosition start = screen.Cursor();
  // "ab" fills columns 78 and 79 and "cd" wraps, so the three erasures cross back to the first
  // row.
  PutText(screen, "abcd");
  EXPECT_EQ(echo.Update({screen, start, kView}), "abcd");
  screen.EraseBack();
  screen.EraseBack();
  screen.EraseBack();
  EXPECT_EQ(echo.Update({screen, start, kView}), "\b \b\b \b\b \b");
}

}  // namespace
}  // namespace korvadel
