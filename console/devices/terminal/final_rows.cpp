/*
 * Writes the screen as text lines into the caller's buffer: it finds the last row with anything in
 * it, then trims and encodes the rows down to it, blank ones between included.
 */
#include "final_rows.h"

#include <algorithm>

#include "cp1252.h"
#include "shown_text.h"

namespace korvadel {

namespace {
// -1 when nothing was written.
int LastRowWritten(const ScreenBuffer& screen) {
  int last = -1;
  for (int row = 0; row < ScreenBuffer::kRows; ++row) {
    if (screen.RowExtent(row) > 0) last = row;
  }
  return last;
}
}  // namespace

std::size_t FinalRowsText(const ScreenBuffer& screen, char* out, std::size_t size) {
  std::size_t length = 0;
  const int lastRow = LastRowWritten(screen);
  for (int row = 0; row <= lastRow; ++row) {
    int end = ScreenBuffer::kColumns;
    while (end > 0 && ShownCharacter(screen.Cell(row, end - 1)) == U' ') --end;
    const std::size_t before = length;
    for (int column = 0; column < end; ++column) {
      // Counts the row's CR LF too; returning `before` drops a partly written row whole.
      if (size - length < kMaxUtf8Length + 2) return before;
      length += EncodeUtf8(ShownCharacter(screen.Cell(row, column)), out + length);
    }
    // Only a blank row can fail here, since the loop above keeps these two bytes free.
    if (size - length < 2) return before;
    out[length++] = '\r';
    out[length++] = '\n';
  }
  return length;
}

}  // namespace korvadel
