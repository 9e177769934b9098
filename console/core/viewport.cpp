/*
 * Works out which part of the screen a small device shows. Follow and Move compute the corner they
 * want without minding the edges, and Place, which every change of corner goes through, clamps it
 * to the screen. Fit has to come first, as the view has no rows or columns until then.
 */
#include "viewport.h"

#include <algorithm>

#include "screen_buffer.h"

namespace korvadel {

void Viewport::Fit(int rows, int columns) {
  rows_ = std::clamp(rows, 0, ScreenBuffer::kRows);
  columns_ = std::clamp(columns, 0, ScreenBuffer::kColumns);
  // The old corner may lie too far down or right for a larger view: top 15 with 20 rows becomes 5.
  Place(top_, left_);
}

void Viewport::Follow(int row, int column) {
  int top = top_;
  int left = left_;
  if (row < top) top = row;
  // Makes the row the view's last: row 24 in a view of 10 rows gives top 15.
  if (row >= top + rows_) top = row - rows_ + 1;
  if (column < left) left = column;
  if (column >= left + columns_) left = column - columns_ + 1;
  Place(top, left);
}

void Viewport::Move(ViewKey key, int cursorRow, int cursorColumn) {
  switch (key) {
    case ViewKey::kLineUp:
      return Place(top_ - 1, left_);
    case ViewKey::kLineDown:
      return Place(top_ + 1, left_);
    case ViewKey::kColumnLeft:
      return Place(top_, left_ - 1);
    case ViewKey::kColumnRight:
      return Place(top_, left_ + 1);
    case ViewKey::kPageUp:
      return Place(top_ - rows_, left_);
    case ViewKey::kPageDown:
      return Place(top_ + rows_, left_);
    case ViewKey::kHome:
      return Place(0, 0);
    case ViewKey::kEnd:
      return Place(cursorRow - rows_ + 1, cursorColumn - columns_ + 1);
    case ViewKey::kScrollUp:
      return Place(top_ - kScrollRows, left_);
    case ViewKey::kScrollDown:
      return Place(top_ + kScrollRows, left_);
  }
}

bool Viewport::Shows(int row, int column) const {
  return row >= top_ && row < top_ + rows_ && column >= left_ && column < left_ + columns_;
}

bool Viewport::IsCut() const {
  return rows_ < ScreenBuffer::kRows || columns_ < ScreenBuffer::kColumns;
}

void Viewport::Place(int top, int left) {
  // Fit keeps rows_ within 0 to 25, so the upper bound is never below 0, as std::clamp requires.
  top_ = std::clamp(top, 0, ScreenBuffer::kRows - rows_);
  left_ = std::clamp(left, 0, ScreenBuffer::kColumns - columns_);
}

}  // namespace korvadel
