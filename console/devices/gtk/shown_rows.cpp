/*
 * Fills a line from the screen's cells, and compares two lines from both ends to find the one
 * stretch to replace.
 */
#include "shown_rows.h"

#include <algorithm>

#include "shown_text.h"

namespace korvadel {

std::u32string ShownRow(const ScreenBuffer& screen, int row) {
  std::u32string text;
  for (int column = 0; column < ScreenBuffer::kColumns; ++column) {
    text.push_back(ShownCharacter(screen.Cell(row, column)));
  }
  return text;
}

std::optional<LineEdit> EditBetween(const std::u32string& shown, const std::u32string& wanted) {
  if (shown == wanted) return std::nullopt;
  const auto [differs, unused] =
      std::mismatch(shown.begin(), shown.end(), wanted.begin(), wanted.end());
  const std::size_t from = static_cast<std::size_t>(differs - shown.begin());
  // The same characters at both ends, from after the first that differs.
  std::size_t same = 0;
  // The tail count stops at `from`, so no character counts in both head and tail: "aaa" to "aaaa"
  // gives from 3, no tail, and one "a" inserted.
  while (same < shown.size() - from && same < wanted.size() - from &&
         shown[shown.size() - 1 - same] == wanted[wanted.size() - 1 - same]) {
    ++same;
  }
  return LineEdit{from, shown.size() - from - same,
                  wanted.substr(from, wanted.size() - from - same)};
}

}  // namespace korvadel
