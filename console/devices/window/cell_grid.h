#pragma once

#include <FL/Fl_Widget.H>

#include <array>
#include <cstdint>

#include "cell_font.h"
#include "screen_buffer.h"

namespace korvadel {

// The 80 x 25 cells drawn one by one in a fixed-pitch face, and the cursor as a bar along the
// bottom of its cell. It keeps its own copy of the cells, as FLTK draws later than it is told.
class CellGrid final : public Fl_Widget {
 public:
  explicit CellGrid(const CellFont& font);

  // Takes the screen's cells and cursor; only the rows that changed are drawn again.
  void Update(const ScreenBuffer& screen);
  int CursorLeft() const { return cursorColumn_ * font_.width; }
  int CursorTop() const { return cursorRow_ * font_.height; }
  const CellFont& Font() const { return font_; }

 private:
  void draw() override;
  void DamageRow(int row);

  CellFont font_;
  std::array<std::array<std::uint8_t, ScreenBuffer::kColumns>, ScreenBuffer::kRows> cells_;
  int cursorRow_ = 0;
  int cursorColumn_ = 0;
};

}  // namespace korvadel
