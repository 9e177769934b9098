#include "cell_grid.h"

#include <FL/fl_draw.H>

#include <algorithm>
#include <string>

#include "cp1252.h"
#include "window_colours.h"

namespace korvadel {

namespace {
Fl_Color FlColour(Rgb colour) { return fl_rgb_color(colour.red, colour.green, colour.blue); }

// Each Windows-1252 code as the UTF-8 that FLTK 1.3 draws.
const std::array<std::string, 256>& Glyphs() {
  static const std::array<std::string, 256> glyphs = [] {
    std::array<std::string, 256> table;
    for (int code = 0; code < 256; ++code) {
      AppendUtf8(table[code], UnicodeFromCp1252(static_cast<std::uint8_t>(code)));
    }
    return table;
  }();
  return glyphs;
}

int CursorThickness(const CellFont& font) { return std::max(2, font.height / 6); }
}  // namespace

CellGrid::CellGrid(const CellFont& font)
    : Fl_Widget(0, 0, ScreenBuffer::kColumns * font.width, ScreenBuffer::kRows * font.height),
      font_(font) {
  for (auto& row : cells_) row.fill(' ');
}

void CellGrid::Update(const ScreenBuffer& screen) {
  const int oldCursorRow = cursorRow_;
  const bool cursorMoved =
      cursorRow_ != screen.CursorRow() || cursorColumn_ != screen.CursorColumn();
  cursorRow_ = screen.CursorRow();
  cursorColumn_ = screen.CursorColumn();
  for (int row = 0; row < ScreenBuffer::kRows; ++row) {
    bool changed = cursorMoved && (row == oldCursorRow || row == cursorRow_);
    for (int column = 0; column < ScreenBuffer::kColumns; ++column) {
      const std::uint8_t code = screen.Cell(row, column);
      if (cells_[row][column] == code) continue;
      cells_[row][column] = code;
      changed = true;
    }
    if (changed) DamageRow(row);
  }
}

void CellGrid::DamageRow(int row) {
  damage(FL_DAMAGE_USER1, x(), y() + row * font_.height, w(), font_.height);
}

void CellGrid::draw() {
  const auto& glyphs = Glyphs();
  fl_font(font_.face, font_.size);
  for (int row = 0; row < ScreenBuffer::kRows; ++row) {
    const int top = y() + row * font_.height;
    if (!fl_not_clipped(x(), top, w(), font_.height)) continue;
    fl_rectf(x(), top, w(), font_.height, FlColour(window_colours::kBackground));
    fl_color(FlColour(window_colours::kText));
    for (int column = 0; column < ScreenBuffer::kColumns; ++column) {
      const std::uint8_t code = cells_[row][column];
      if (code <= ' ') continue;
      const std::string& glyph = glyphs[code];
      fl_draw(glyph.data(), static_cast<int>(glyph.size()), x() + column * font_.width,
              top + font_.baseline);
    }
  }
  const int thickness = CursorThickness(font_);
  fl_rectf(x() + CursorLeft(), y() + CursorTop() + font_.height - thickness, font_.width, thickness,
           FlColour(window_colours::kCursor));
}

}  // namespace korvadel
