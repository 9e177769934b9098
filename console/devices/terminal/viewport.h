#pragma once

#include "terminal_input.h"

namespace korvadel {

// The part of the 80 x 25 screen that the terminal shows, from its top left cell. A terminal at
// least that large shows all of it; a smaller one shows a view that follows the cursor and that
// the view keys move.
class Viewport {
 public:
  // The terminal's size; the view stays within the screen.
  void Fit(int terminalRows, int terminalColumns);
  // Moves the view as little as it takes to show the cell.
  void Follow(int row, int column);
  void Move(ViewKey key);

  int Top() const { return top_; }
  int Left() const { return left_; }
  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  bool Shows(int row, int column) const;

 private:
  void Place(int top, int left);

  int top_ = 0;
  int left_ = 0;
  int rows_ = 0;
  int columns_ = 0;
};

}  // namespace korvadel
