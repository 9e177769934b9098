#pragma once

namespace korvadel {

// The moves of the part of the screen in view, for a device that shows less than the whole
// screen. Home is the top of the screen, End the cursor's row; a scroll up or down is a wheel's
// notch, three rows, as in a terminal window.
enum class ViewKey {
  kLineUp,
  kLineDown,
  kColumnLeft,
  kColumnRight,
  kPageUp,
  kPageDown,
  kHome,
  kEnd,
  kScrollUp,
  kScrollDown,
};

// The part of the 80 x 25 screen that a device shows, in cells, from its top left cell. A device
// that has room for the whole screen shows all of it; a smaller one shows a view that follows the
// cursor and that the view keys move.
class Viewport {
 public:
  static constexpr int kScrollRows = 3;

  // The cells the device has room for; the view stays within the screen.
  void Fit(int rows, int columns);
  // Moves the view as little as it takes to show the cell.
  void Follow(int row, int column);
  // End brings the cursor's row into view, as the view's last row.
  void Move(ViewKey key, int cursorRow, int cursorColumn);
  // Puts the view's top left cell there, as far as the screen allows.
  void Place(int top, int left);

  int Top() const { return top_; }
  int Left() const { return left_; }
  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  bool Shows(int row, int column) const;
  // Less than the whole screen is in view.
  bool IsCut() const;

 private:
  int top_ = 0;
  int left_ = 0;
  int rows_ = 0;
  int columns_ = 0;
};

}  // namespace korvadel
