/*
 * Appends the screen's text from written_ up to a limit, the cursor or the start of a line being
 * typed, and moves written_ forward for the next view. Update ends the rows left behind, while
 * AppendRow encodes the cells of one row.
 */
#include "stream_printer.h"

#include <algorithm>

#include "cp1252.h"
#include "shown_text.h"

namespace korvadel {

void StreamPrinter::Update(const ScreenView& view, std::string& out) {
  const ScreenBuffer& screen = view.screen;
  const bool typing = view.lineInputStart.has_value();
  // The terminal's echo, Enter included, already shows the line, so written_ jumps past it: after
  // "42" and Enter, to the start of the next row.
  if (typing_ && !typing && typedLinesEchoed_) written_ = screen.Cursor();
  typing_ = typing;

  const ScreenPosition end = view.lineInputStart.value_or(screen.Cursor());
  while (written_.row < end.row) {
    AppendRow(out, screen, ScreenBuffer::kColumns);
    out.push_back('\n');
    written_ = {written_.row + 1, 0};
  }
  if (written_.row == end.row) AppendRow(out, screen, end.column);
}

void StreamPrinter::AppendRow(std::string& out, const ScreenBuffer& screen, int endColumn) {
  const int row = screen.RowOf(written_);
  if (row < 0) return;  // scrolled off before it was shown; the console never lets that happen
  const int end = std::min(endColumn, screen.RowExtent(row));
  char bytes[ScreenBuffer::kColumns * kMaxUtf8Length];
  std::size_t length = 0;
  for (int column = written_.column; column < end; ++column) {
    const std::uint8_t code = screen.Cell(row, column);
    // Printable ASCII, most of every row, is its own UTF-8.
    if (code >= ' ' && code < 0x7F) {
      bytes[length++] = static_cast<char>(code);
    } else {
      length += EncodeUtf8(ShownCharacter(code), bytes + length);
    }
  }
  out.append(bytes, length);
  // The row may now end before written_; going back would write cells twice.
  written_.column = std::max(written_.column, end);
}

}  // namespace korvadel
