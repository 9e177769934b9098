/*
 * Tests which cells a press or drag selects and what text they give. Cells() lays sample rows on a
 * blank screen; SelectedSpan turns an anchor, a focus and a unit into a span, and SelectedText
 * turns that into UTF-8 lines without trailing blanks. For pointer positions, NearestShownCell
 * gives the cell first.
 */
#include "cell_selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace korvadel {
namespace {

const std::vector<std::string> kRows = {
    "Answer is :   (12 + 30) =     42.00",
    "Caf\xE9 \xAE",  // Windows-1252
    "",
    "  07:05:09 h",
    "x\x1b\x7Fy\x7F\a",  // control codes, shown as blanks
};

// Rows and columns past the samples stay blank. The copy checks no bounds, so a sample must fit
// the screen.
CellRows Cells() {
  CellRows cells;
  for (auto& row : cells) row.fill(' ');
  for (std::size_t row = 0; row < kRows.size(); ++row) {
    for (std::size_t column = 0; column < kRows[row].size(); ++column) {
      // Where char is signed, 0xE9 would be negative; the cast makes it 233.
      cells[row][column] = static_cast<std::uint8_t>(kRows[row][column]);
    }
  }
  return cells;
}

int ColumnOf(int row, const std::string& text) { return static_cast<int>(kRows[row].find(text)); }

TEST(CellSelectionTest, CopiesWhatTheDragDoubleOrTripleClickCovers) {
  struct Case {
    std::string what;
    CellPoint anchor;
    CellPoint focus;
    SelectionUnit unit;
    // No value means nothing is selected; an empty string means a span that holds only blanks.
    std::optional<std::string> text;
  };
  // Column 30: the number fills columns 30 to 34, so a double click at 32 has to grow both ways.
  const int answer = ColumnOf(0, "42.00");
  const std::vector<Case> cases = {
      {"a drag over a row",
       {0, 0},
       {0, 79},
       SelectionUnit::kCell,
       "Answer is :   (12 + 30) =     42.00"},
      {"a drag backwards", {0, 79}, {0, answer}, SelectionUnit::kCell, "42.00"},
      {"a press that has not moved", {0, 3}, {0, 3}, SelectionUnit::kCell, std::nullopt},
      {"a drag across rows",
       {0, answer},
       {3, 5},
       SelectionUnit::kCell,
       "42.00\nCaf\xC3\xA9 \xC2\xAE\n\n  07:0"},
      {"a double click on a number",
       {0, answer + 2},
       {0, answer + 2},
       SelectionUnit::kWord,
       "42.00"},
      {"a double click on a time", {3, 4}, {3, 4}, SelectionUnit::kWord, "07:05:09"},
      {"a double click on a sign",
       {0, ColumnOf(0, "(")},
       {0, ColumnOf(0, "(")},
       SelectionUnit::kWord,
       "("},
      {"a double click on blanks", {0, 12}, {0, 12}, SelectionUnit::kWord, ""},
      {"a double click dragged over words", {0, 1}, {0, 8}, SelectionUnit::kWord, "Answer is"},
      {"a triple click", {1, 40}, {1, 40}, SelectionUnit::kRow, "Caf\xC3\xA9 \xC2\xAE"},
      {"a triple click dragged up",
       {2, 0},
       {0, 50},
       SelectionUnit::kRow,
       "Answer is :   (12 + 30) =     42.00\nCaf\xC3\xA9 \xC2\xAE\n"},
      {"a drag over control codes copies their blanks",
       {4, 0},
       {4, 79},
       SelectionUnit::kCell,
       "x  y"},
      {"a double click on a control code", {4, 2}, {4, 2}, SelectionUnit::kWord, ""},
  };
  const CellRows cells = Cells();
  for (const Case& c : cases) {
    const auto span = SelectedSpan(cells, c.anchor, c.focus, c.unit);
    // Has to stop the test on a mismatch, as *c.text below needs a value.
    ASSERT_EQ(span.has_value(), c.text.has_value()) << c.what;
    if (span) {
      EXPECT_EQ(SelectedText(cells, *span), *c.text) << c.what;
    }
  }
}

// Cells of 10 x 20 within a margin of 6, all shown, or scrolled to row 10 and column 30 in a view
// of 40 x 6 cells.
constexpr CellPlacement kWhole = {6, 6, 10, 20, 6, 6, 800, 500};
// Scrolled by 30 columns of 10 and 10 rows of 20, so cell 10, 30 lies at the view's corner; 400 x
// 120 pixels show columns 30 to 69 and rows 10 to 15.
constexpr CellPlacement kScrolled = {6 - 300, 6 - 200, 10, 20, 6, 6, 400, 120};

TEST(CellSelectionTest, APressOrADragOutsideTheCellsTakesTheNearestShownCell) {
  struct Case {
    std::string what;
    CellPlacement placement;
    int x;
    int y;
    CellPoint cell;
    CellPoint scroll;
  };
  // In the scrolled view, y = 51 is 45 pixels down, the third row shown, so row 12; x = 2 is left
  // of the view, so column 30 and a scroll of -1. The whole view has nothing more to show and does
  // not scroll.
  const std::vector<Case> cases = {
      {"a cell", kWhole, 6 + 25, 6 + 45, {2, 2}, {0, 0}},
      {"the window's top left corner, in the margin", kWhole, 0, 0, {0, 0}, {0, 0}},
      {"the bottom right corner", kWhole, 811, 511, {24, 79}, {0, 0}},
      {"beyond the window's edge", kWhole, -50, 900, {24, 0}, {0, 0}},
      {"the left margin of a scrolled view", kScrolled, 2, 6 + 45, {12, 30}, {0, -1}},
      {"below a scrolled view", kScrolled, 100, 200, {15, 39}, {1, 0}},
      {"above and right of it", kScrolled, 420, -5, {10, 69}, {-1, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NearestShownCell(c.placement, c.x, c.y), c.cell) << c.what;
    EXPECT_EQ(EdgeScroll(c.placement, c.x, c.y), c.scroll) << c.what;
  }
  // A drag from corner to corner copies the whole screen, a row a line.
  const CellRows cells = Cells();
  const auto whole = SelectedSpan(cells, NearestShownCell(kWhole, 0, 0),
                                  NearestShownCell(kWhole, 811, 511), SelectionUnit::kCell);
  ASSERT_TRUE(whole);
  const std::string text = SelectedText(cells, *whole);
  EXPECT_EQ(text.rfind(kRows[0], 0), 0u);
  // Blank rows count too, and no newline follows the last row.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), ScreenBuffer::kRows - 1);
}

// Both ends belong to the span, and a row between them is covered from its first column.
TEST(CellSelectionTest, ASpanCoversItsCellsInReadingOrder) {
  const CellSpan span{{1, 70}, {3, 4}};
  EXPECT_TRUE(span.Covers(1, 70));
  EXPECT_TRUE(span.Covers(2, 0));
  EXPECT_TRUE(span.Covers(3, 4));
  EXPECT_FALSE(span.Covers(1, 69));
  EXPECT_FALSE(span.Covers(3, 5));
}

}  // namespace
}  // namespace korvadel
