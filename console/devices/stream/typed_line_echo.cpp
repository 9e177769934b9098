/*
 * Keeps a terminal's copy of the typed line in step with the screen. Update rebuilds the line from
 * the screen's cells, compares it with shown_, and gives only the erasures and characters that
 * turn one into the other.
 */
#include "typed_line_echo.h"

#include <algorithm>

#include "cp1252.h"

namespace korvadel {

namespace {
// The characters from the start of the line being typed to the cursor.
std::string TypedText(const ScreenBuffer& screen, const ScreenPosition& start) {
  const ScreenPosition cursor = screen.Cursor();
  std::string text;
  for (std::uint64_t row = start.row; row <= cursor.row; ++row) {
    const int bufferRow = screen.RowOf({row, 0});
    // A row that has scrolled out of the buffer adds nothing.
    if (bufferRow < 0) continue;
    const int from = row == start.row ? start.column : 0;
    const int to = row == cursor.row ? cursor.column : ScreenBuffer::kColumns;
    for (int column = from; column < to; ++column) text.push_back(screen.Cell(bufferRow, column));
  }
  return text;
}

void AppendText(std::string& out, std::string_view cp1252) {
  for (const char code : cp1252)
    AppendUtf8(out, UnicodeFromCp1252(static_cast<std::uint8_t>(code)));
}
}  // namespace

std::string TypedLineEcho::Update(const ScreenView& view) {
  // Without a line being typed the text is empty, so everything shown is erased.
  const std::string typed = view.lineInputStart ? TypedText(view.screen, *view.lineInputStart) : "";
  // Length of the common start. From "123" to "15" it is 1: two characters are erased and "5" is
  // written.
  const std::size_t kept =
      std::mismatch(shown_.begin(), shown_.end(), typed.begin(), typed.end()).first -
      shown_.begin();
  std::string out;
  // shown_ holds one byte for each character, so its length counts the erasures even where the
  // UTF-8 is longer.
  for (std::size_t i = kept; i < shown_.size(); ++i) out += "\b \b";
  AppendText(out, std::string_view(typed).substr(kept));
  shown_ = typed;
  return out;
}

std::string TypedLineEcho::Rewrite() const {
  std::string out;
  AppendText(out, shown_);
  return out;
}

}  // namespace korvadel
