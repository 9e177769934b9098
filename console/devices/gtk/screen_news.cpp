#include "screen_news.h"

#include <algorithm>

#include "shown_rows.h"

namespace korvadel {

namespace {
std::u32string Trimmed(std::u32string text) {
  const std::size_t last = text.find_last_not_of(U' ');
  text.resize(last == std::u32string::npos ? 0 : last + 1);
  return text;
}
}  // namespace

std::u32string ScreenNews::Since(const ScreenBuffer& screen,
                                 std::optional<ScreenPosition> lineInputStart) {
  const std::uint64_t top = screen.Cursor().row - static_cast<std::uint64_t>(screen.CursorRow());
  // The typed line runs from where it began to the cursor, over rows it may have wrapped onto.
  int typedRow = ScreenBuffer::kRows;
  int typedColumn = 0;
  if (lineInputStart) {
    typedRow = screen.RowOf(*lineInputStart);
    typedColumn = typedRow < 0 ? 0 : lineInputStart->column;
    if (typedRow < 0) typedRow = 0;
  }
  std::u32string news;
  std::array<std::u32string, ScreenBuffer::kRows> rows;
  for (int row = 0; row < ScreenBuffer::kRows; ++row) {
    rows[row] = Trimmed(ShownRow(screen, row));  // a row's blanks at its end are never news
    const std::uint64_t number = top + static_cast<std::uint64_t>(row);
    const std::u32string before = number >= top_ && number < top_ + ScreenBuffer::kRows
                                      ? rows_[number - top_]
                                      : std::u32string();
    std::u32string written = rows[row];
    if (row >= typedRow && row <= screen.CursorRow()) {
      written.resize(std::min<std::size_t>(written.size(), row == typedRow ? typedColumn : 0));
    }
    // The rest of the row from where it changed; a row only shortened says nothing.
    const auto edit = EditBetween(before, written);
    if (!edit) continue;
    const std::size_t said = written.find_first_not_of(U' ', edit->from);
    if (said == std::u32string::npos) continue;
    if (!news.empty()) news += U'\n';
    news += written.substr(said);
  }
  rows_ = rows;
  top_ = top;
  return news;
}

}  // namespace korvadel
