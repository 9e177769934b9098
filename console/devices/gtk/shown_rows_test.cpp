/*
 * Checks which trailing blanks a shown row keeps as the cursor moves, and where the edit between
 * two texts starts.
 */
#include "shown_rows.h"

#include <gtest/gtest.h>

#include <string>

namespace korvadel {
namespace {

// A newline moves the screen to a new row instead of being put as a character.
void Write(ScreenBuffer& screen, const std::string& text) {
  for (const char byte : text) {
    if (byte == '\n') {
      screen.NewRow();
    } else {
      screen.Put(static_cast<std::uint8_t>(byte));
    }
  }
}

TEST(ShownRowsTest, ARowEndsAtItsLastCharacterButTheCursorsRowReachesTheCursor) {
  ScreenBuffer screen;
  Write(screen, "  Total  \n\x01\x7F\xAE\x81 \nEnter a number : ");
  EXPECT_EQ(ShownRow(screen, 0), U"  Total");
  // Control codes show as blanks, the code page's characters as themselves, an unknown code as
  // the replacement character.
  EXPECT_EQ(ShownRow(screen, 1), U"  \u00AE\uFFFD");
  // The cursor stands after the last blank, so that blank stays.
  EXPECT_EQ(ShownRow(screen, 2), U"Enter a number : ");
  EXPECT_EQ(ShownRow(screen, 3), U"");
  // With the cursor gone to row 3, row 2 loses its last blank, while row 3 keeps its three up to
  // the cursor.
  screen.NewRow();
  Write(screen, "   ");
  EXPECT_EQ(ShownRow(screen, 2), U"Enter a number :");
  EXPECT_EQ(ShownRow(screen, 3), U"   ");
}

TEST(ShownRowsTest, AnEditRewritesALineFromItsFirstChangedCharacter) {
  struct Case {
    std::u32string shown;
    std::u32string wanted;
    std::size_t from;
    std::u32string replacement;
  };
  const Case cases[] = {
      {U"Number : ", U"Number : 1", 9, U"1"},    // a typed character
      {U"Number : 12", U"Number : 1", 10, U""},  // a Backspace
      {U"", U"Answer", 0, U"Answer"},           {U"Answer", U"", 0, U""}, {U"abc", U"abd", 2, U"d"},
  };
  for (const Case& c : cases) {
    const auto edit = EditBetween(c.shown, c.wanted);
    // Asserted, not expected, because the lines below read the edit.
    ASSERT_TRUE(edit.has_value());
    EXPECT_EQ(edit->from, c.from);
    EXPECT_TRUE(edit->replacement == c.replacement);
  }
  // Equal texts give no edit at all, not an empty one.
  EXPECT_FALSE(EditBetween(U"same", U"same").has_value());
}

}  // namespace
}  // namespace korvadel
