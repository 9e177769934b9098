#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace korvadel {

// A place on the screen, its row counted from the first row the console ever showed, so that it
// stays the same while the buffer scrolls.
struct ScreenPosition {
  std::uint64_t row = 0;
  int column = 0;
  friend bool operator==(const ScreenPosition&, const ScreenPosition&) = default;
};

// The 80 x 25 cells of Windows-1252 codes and the output cursor. The cursor wraps to the next row
// after the last column; below the last row the buffer scrolls up and the top row is lost.
class ScreenBuffer {
 public:
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;

  ScreenBuffer();

  std::uint8_t Cell(int row, int column) const { return cells_[row][column]; }
  // Columns written on a row since it appeared: what a stream of rows shows of it.
  int RowExtent(int row) const { return extents_[row]; }
  int CursorRow() const { return cursorRow_; }
  int CursorColumn() const { return cursorColumn_; }
  ScreenPosition Cursor() const { return {topRowNumber_ + cursorRow_, cursorColumn_}; }
  // The row of the buffer that shows `position`, or -1 when it has scrolled off.
  int RowOf(const ScreenPosition& position) const;
  // Row text up to its extent, for tests and logs.
  std::string RowText(int row) const;

  // Writes at the cursor; true when the cursor wrapped to a new row.
  bool Put(std::uint8_t code);
  void NewRow();
  // Steps the cursor back over the last cell, onto the previous row at a row start, and blanks it.
  void EraseBack();

 private:
  std::array<std::array<std::uint8_t, kColumns>, kRows> cells_;
  std::array<int, kRows> extents_{};
  int cursorRow_ = 0;
  int cursorColumn_ = 0;
  std::uint64_t topRowNumber_ = 0;
};

}  // namespace korvadel
