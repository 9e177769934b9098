/*
 * Checks the row text at its full width, and runs the edit search over a table of before-and-after
 * lines.
 */
#include "shown_rows.h"

#include <gtest/gtest.h>

#include <string>

#include "put_text.h"

namespace korvadel {
namespace {

TEST(ShownRowsTest, ARowIsItsEightyCells) {
  ScreenBuffer screen;
  PutRows(screen, "  Total  \n\x01\x7F\xAE\x81 ");
  // Each expected row takes its padding from here, less the characters before it, so that it stays
  // kColumns long: 7 less after "  Total".
  const std::u32string blanks(ScreenBuffer::kColumns, U' ');
  EXPECT_EQ(ShownRow(screen, 0), U"  Total" + blanks.substr(7));
  // Control codes show as blanks, the code page's characters as themselves, an unknown code as
  // the replacement character.
  EXPECT_EQ(ShownRow(screen, 1), U"  \u00AE\uFFFD" + blanks.substr(4));
  // Nothing was put in this row, yet its text still has the full width.
  EXPECT_EQ(ShownRow(screen, 2), blanks);
}

TEST(ShownRowsTest, AnEditRewritesALineBetweenItsFirstAndLastChangedCharacters) {
  struct Case {
    std::u32string shown;
    std::u32string wanted;
    std::size_t from;
    std::size_t removed;
    std::u32string replacement;
  };
  const Case cases[] = {
      {U"Number :    ", U"Number : 1  ", 9, 1, U"1"},   // a typed character
      {U"Number : 12 ", U"Number : 1  ", 10, 1, U" "},  // a Backspace
      {U"", U"Answer", 0, 0, U"Answer"},
      {U"Answer", U"", 0, 6, U""},
      {U"abc", U"abd", 2, 1, U"d"},
      {U"aaa", U"aaaa", 3, 0, U"a"},
  };
  for (const Case& c : cases) {
    const auto edit = EditBetween(c.shown, c.wanted);
    // Ends the test when there is no edit, as the lines below read through the optional.
    ASSERT_TRUE(edit.has_value());
    EXPECT_EQ(edit->from, c.from);
    EXPECT_EQ(edit->removed, c.removed);
    EXPECT_TRUE(edit->replacement == c.replacement);
  }
  EXPECT_FALSE(EditBetween(U"same", U"same").has_value());
}

}  // namespace
}  // namespace korvadel
