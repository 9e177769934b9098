/*
 * Maps pointer pixels to cells, and a pair of cells to a selection and its text; it keeps no
 * state. The pixel functions treat rows and columns alike, one axis at a time. SelectedSpan orders
 * and widens the two cells into a span, which SelectedText then reads from the cells it is given.
 */
#include "cell_selection.h"

#include <algorithm>
#include <string_view>

#include "copied_text.h"
#include "cp1252.h"
#include "shown_text.h"

namespace korvadel {

namespace {
constexpr int kLastColumn = ScreenBuffer::kColumns - 1;
constexpr std::uint8_t kNoBreakSpace = 0xA0;

// Judged by the character shown, so a code that is shown as a space is blank whatever its value.
bool IsBlank(std::uint8_t code) { return ShownCharacter(code) == U' ' || code == kNoBreakSpace; }

// A double click takes a run of cells of one class: blanks, word cells (letters, digits and what
// numbers, times, dates and addresses hold) or other signs.
int ClassOf(std::uint8_t code) {
  // Blanks are taken out first, so the no-break space does not fall among the word codes from 0x80
  // up. "12:30" is one run, while "(" ends it.
  if (IsBlank(code)) return 0;
  const bool asciiWord =
      (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z') ||
      (code >= 'a' && code <= 'z') ||
      std::string_view("-#%&+,./:=?@\\_~").find(static_cast<char>(code)) != std::string_view::npos;
  return asciiWord || code >= 0x80 ? 1 : 2;
}

// The cell of the axis nearest to `point` among those shown, from `first` pixels on, `cell` each.
int NearestShown(int point, int first, int cell, int cells, int shownFrom, int shownSize) {
  // The pixels that are both grid and shown. With `first` -20, 10-pixel cells and 100 pixels shown
  // from 0, they run from 0 to 99, and a point at 150 gives (99 + 20) / 10, column 11.
  const int from = std::max(first, shownFrom);
  const int to = std::min(first + cells * cell, shownFrom + shownSize) - 1;
  // Not std::clamp, which needs ordered bounds: when no cell is shown, `to` falls below `from`,
  // and `from` wins here.
  const int pixel = std::max(from, std::min(point, to));
  return std::clamp((pixel - first) / cell, 0, cells - 1);
}

// Towards the cells hidden beyond the shown part, on the side the point is on, if any are.
int EdgeStep(int point, int first, int cell, int cells, int shownFrom, int shownSize) {
  // Both must hold: the point is past the edge and cells are hidden there. With `first` at -20 a
  // point at -5 gives -1; once `first` reaches 0 it gives 0.
  if (point < shownFrom && first < shownFrom) return -1;
  const int shownEnd = shownFrom + shownSize;
  if (point >= shownEnd && first + cells * cell > shownEnd) return 1;
  return 0;
}

CellPoint WordStart(const CellRows& cells, CellPoint at) {
  const auto& row = cells[at.row];
  while (at.column > 0 && ClassOf(row[at.column - 1]) == ClassOf(row[at.column])) --at.column;
  return at;
}

CellPoint WordEnd(const CellRows& cells, CellPoint at) {
  const auto& row = cells[at.row];
  while (at.column < kLastColumn && ClassOf(row[at.column + 1]) == ClassOf(row[at.column])) {
    ++at.column;
  }
  return at;
}
}  // namespace

CellPoint NearestShownCell(const CellPlacement& at, int x, int y) {
  return {
      NearestShown(y, at.top, at.cellHeight, ScreenBuffer::kRows, at.shownTop, at.shownHeight),
      NearestShown(x, at.left, at.cellWidth, ScreenBuffer::kColumns, at.shownLeft, at.shownWidth)};
}

CellPoint EdgeScroll(const CellPlacement& at, int x, int y) {
  return {EdgeStep(y, at.top, at.cellHeight, ScreenBuffer::kRows, at.shownTop, at.shownHeight),
          EdgeStep(x, at.left, at.cellWidth, ScreenBuffer::kColumns, at.shownLeft, at.shownWidth)};
}

bool CellSpan::Covers(int row, int column) const {
  const CellPoint cell{row, column};
  // Points compare by row, then column, so a span from (2, 70) to (4, 5) covers (3, 40) but not
  // (4, 6).
  return cell >= first && cell <= last;
}

std::optional<CellSpan> SelectedSpan(const CellRows& cells, CellPoint anchor, CellPoint focus,
                                     SelectionUnit unit) {
  // Ordered first, so a drag backwards selects the same cells as one forwards, and widening only
  // ever grows the span.
  CellSpan span{std::min(anchor, focus), std::max(anchor, focus)};
  switch (unit) {
    case SelectionUnit::kCell:
      if (anchor == focus) return std::nullopt;
      break;
    case SelectionUnit::kWord:
      span = {WordStart(cells, span.first), WordEnd(cells, span.last)};
      break;
    case SelectionUnit::kRow:
      span = {{span.first.row, 0}, {span.last.row, kLastColumn}};
      break;
  }
  return span;
}

std::string SelectedText(const CellRows& cells, const CellSpan& span) {
  std::string text;
  for (int row = span.first.row; row <= span.last.row; ++row) {
    const int from = row == span.first.row ? span.first.column : 0;
    const int to = row == span.last.row ? span.last.column : kLastColumn;
    // Put before each row but the first, so the text handed to CopiedText has no line end added
    // after its last row.
    if (row != span.first.row) text += '\n';
    for (int column = from; column <= to; ++column) {
      const std::uint8_t code = cells[row][column];
      AppendUtf8(text, ShownCharacter(code));
    }
  }
  return CopiedText(text);
}

}  // namespace korvadel
