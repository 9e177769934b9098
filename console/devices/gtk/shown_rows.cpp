/*
 * Trims a screen row to the text worth showing, and finds the shortest tail that turns one such
 * text into another.
 */
#include "shown_rows.h"

#include <algorithm>

#include "shown_cell.h"

namespace korvadel {

std::u32string ShownRow(const ScreenBuffer& screen, int row) {
  std::u32string text;
  for (int column = 0; column < ScreenBuffer::kColumns; ++column) {
    text.push_back(ShownCharacter(screen.Cell(row, column)));
  }
  // With the cursor at column 17 after "Enter a number :", 17 characters stay, the last blank
  // among them; an empty row without the cursor becomes empty.
  const std::size_t kept = row == screen.CursorRow() ? screen.CursorColumn() : 0;
  const std::size_t last = text.find_last_not_of(U' ');
  text.resize(std::max(kept, last == std::u32string::npos ? 0 : last + 1));
  return text;
}

std::optional<LineEdit> EditBetween(const std::u32string& shown, const std::u32string& wanted) {
  if (shown == wanted) return std::nullopt;
  // Stops at the shorter text's end, so either may be a prefix of the other.
  const auto [differs, unused] =
      std::mismatch(shown.begin(), shown.end(), wanted.begin(), wanted.end());
  const std::size_t from = static_cast<std::size_t>(differs - shown.begin());
  return LineEdit{from, wanted.substr(from)};
}

}  // namespace korvadel
