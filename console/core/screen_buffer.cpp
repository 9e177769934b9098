/*
 * Keeps the screen's cells, each row's written extent and the cursor in step as text is put,
 * wrapped, scrolled and erased. topRowNumber_ counts the rows scrolled off, which turns buffer
 * rows into lasting positions and back.
 */
#include "screen_buffer.h"

#include <algorithm>

namespace korvadel {

ScreenBuffer::ScreenBuffer() {
  for (auto& row : cells_) row.fill(' ');
}

int ScreenBuffer::RowOf(const ScreenPosition& position) const {
  if (position.row < topRowNumber_ || position.row >= topRowNumber_ + kRows) return -1;
  return static_cast<int>(position.row - topRowNumber_);
}

std::string ScreenBuffer::RowText(int row) const {
  return std::string(cells_[row].begin(), cells_[row].begin() + extents_[row]);
}

bool ScreenBuffer::Put(std::uint8_t code) {
  cells_[cursorRow_][cursorColumn_] = code;
  // The extent never shrinks here; EraseBack is what cuts it.
  extents_[cursorRow_] = std::max(extents_[cursorRow_], cursorColumn_ + 1);
  if (++cursorColumn_ < kColumns) return false;
  NewRow();
  return true;
}

void ScreenBuffer::NewRow() {
  cursorColumn_ = 0;
  if (cursorRow_ < kRows - 1) {
    ++cursorRow_;
    return;
  }
  // Cells and extents must shift together, or RowText would cut rows at another row's length. The
  // cursor stays on the last row, now blank.
  std::move(cells_.begin() + 1, cells_.end(), cells_.begin());
  std::move(extents_.begin() + 1, extents_.end(), extents_.begin());
  cells_.back().fill(' ');
  extents_.back() = 0;
  ++topRowNumber_;
}

void ScreenBuffer::EraseBack() {
  if (cursorColumn_ > 0) {
    --cursorColumn_;
  } else if (cursorRow_ > 0) {
    --cursorRow_;
    cursorColumn_ = kColumns - 1;
  } else {
    return;
  }
  cells_[cursorRow_][cursorColumn_] = ' ';
  extents_[cursorRow_] = cursorColumn_;
}

}  // namespace korvadel
