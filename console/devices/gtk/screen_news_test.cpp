#include "screen_news.h"

#include <gtest/gtest.h>

#include <string>

#include "put_text.h"

namespace korvadel {
namespace {

// Each step writes on the screen, as the program or the user's typing (then the line being typed
// began where the step began), and gives what a screen reader hears of it.
struct Step {
  std::string written;
  bool typed;
  std::u32string heard;
};

TEST(ScreenNewsTest, TheProgramsLinesAreHeardOnceAndTheTypedLineNever) {
  const Step dialogue[] = {
      {"  Title\n\nNumber : ", false, U"Title\nNumber :"},
      {"1", true, U""},
      {"2", true, U""},
      {"\nAnswer is 12\n", false, U"Answer is 12"},
      {"", false, U""},
      {"Number : ", false, U"Number :"},
  };
  ScreenBuffer screen;
  ScreenNews news;
  std::optional<ScreenPosition> typing;
  for (const Step& step : dialogue) {
    if (step.typed && !typing) typing = screen.Cursor();
    if (!step.typed) typing.reset();
    PutRows(screen, step.written);
    EXPECT_EQ(news.Since(screen, typing), step.heard) << step.written;
  }
}

TEST(ScreenNewsTest, RowsThatScrolledUpAreNotHeardAgain) {
  ScreenBuffer screen;
  ScreenNews news;
  for (int row = 0; row < ScreenBuffer::kRows - 1; ++row) PutRows(screen, "line\n");
  PutRows(screen, "last");
  news.Since(screen, std::nullopt);
  PutRows(screen, "\nnew");
  EXPECT_EQ(news.Since(screen, std::nullopt), U"new");
  // A rewritten row is heard from where it changed.
  for (int cell = 0; cell < 3; ++cell) screen.EraseBack();
  PutRows(screen, "old");
  EXPECT_EQ(news.Since(screen, std::nullopt), U"old");
}

}  // namespace
}  // namespace korvadel
