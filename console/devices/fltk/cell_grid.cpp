/*
 * Draws the console's cells as an FLTK widget from a private copy of them. Update, Select and the
 * caret calls change that state and damage just the cells whose look may differ; FLTK calls draw
 * later, which repaints what the clip region lets through. State is kept in rows and columns and
 * turned into pixels from the widget's origin and the font's cell size, so the selection and caret
 * outlast a change of font.
 */
#include "cell_grid.h"

#include <FL/fl_draw.H>

#include <algorithm>
#include <string>

#include "cp1252.h"
#include "shown_text.h"
#include "window_colours.h"

namespace korvadel {

namespace {
Fl_Color FlColour(Rgb colour) { return fl_rgb_color(colour.red, colour.green, colour.blue); }

// Each cell's code as the UTF-8 that FLTK 1.3 draws.
const std::array<std::string, 256>& Glyphs() {
  // Built on the first call and kept; with 256 entries, every 8-bit code is a valid index.
  static const std::array<std::string, 256> glyphs = [] {
    std::array<std::string, 256> table;
    for (int code = 0; code < 256; ++code) {
      AppendUtf8(table[code], ShownCharacter(static_cast<std::uint8_t>(code)));
    }
    return table;
  }();
  return glyphs;
}

// A hollow caret's outline, thick enough to see at any size.
int OutlineThickness(const CellFont& font) { return std::max(1, font.width / 8); }
}  // namespace

CellGrid::CellGrid(const CellFont& font)
    : Fl_Widget(0, 0, ScreenBuffer::kColumns * font.width, ScreenBuffer::kRows * font.height),
      font_(font) {
  for (auto& row : cells_) row.fill(' ');
}

void CellGrid::Update(const ScreenBuffer& screen) {
  // Taken before the cursor is overwritten: the old cell has to lose its caret as well as the new
  // one gain it.
  const CellPoint oldCaret{cursorRow_, cursorColumn_};
  cursorRow_ = screen.CursorRow();
  cursorColumn_ = screen.CursorColumn();
  if (oldCaret != CellPoint{cursorRow_, cursorColumn_}) {
    DamageCell(oldCaret.row, oldCaret.column);
    DamageCell(cursorRow_, cursorColumn_);
  }
  bool selectionChanged = false;
  for (int row = 0; row < ScreenBuffer::kRows; ++row) {
    for (int column = 0; column < ScreenBuffer::kColumns; ++column) {
      const std::uint8_t code = screen.Cell(row, column);
      if (cells_[row][column] == code) continue;
      cells_[row][column] = code;
      DamageCell(row, column);
      // Only noted here, since the span is still needed after the loop to repaint its highlight. A
      // scroll counts too, when it puts another code in a selected cell.
      if (selection_ && selection_->Covers(row, column)) selectionChanged = true;
    }
  }
  if (selectionChanged) {
    DamageSpan(selection_);
    selection_.reset();
  }
}

void CellGrid::SetFont(const CellFont& font) {
  font_ = font;
  size(ScreenBuffer::kColumns * font.width, ScreenBuffer::kRows * font.height);
  redraw();
}

void CellGrid::SetCaret(CaretLook look) {
  // The same look is not skipped while the caret is in its unshown half: setting it again brings
  // the caret back at once.
  if (look == caret_ && caretShown_) return;
  caret_ = look;
  caretShown_ = true;
  DamageCell(cursorRow_, cursorColumn_);
}

void CellGrid::Blink() {
  // The flip works under any look, so under a solid or hollow caret it hides that too until the
  // next flip or SetCaret.
  caretShown_ = !caretShown_;
  DamageCell(cursorRow_, cursorColumn_);
}

void CellGrid::Select(CellPoint anchor, CellPoint focus, SelectionUnit unit) {
  const std::optional<CellSpan> old = selection_;
  selection_ = SelectedSpan(cells_, anchor, focus, unit);
  // Pointer moves that leave the span as it was, such as within one cell, cost no drawing.
  if (selection_ == old) return;
  DamageSpan(old);
  DamageSpan(selection_);
}

std::string CellGrid::SelectionText() const {
  return selection_ ? SelectedText(cells_, *selection_) : std::string();
}

// Only what changed is drawn again: FLTK clips the drawing to the damaged cells, and the X server
// is asked for nothing else.
void CellGrid::DamageCells(int row, int fromColumn, int toColumn) {
  // `toColumn` is inclusive, hence the + 1: columns 3 to 5 of 10-pixel cells are 30 pixels from
  // x() + 30.
  damage(FL_DAMAGE_USER1, x() + fromColumn * font_.width, y() + row * font_.height,
         (toColumn - fromColumn + 1) * font_.width, font_.height);
}

void CellGrid::DamageCell(int row, int column) { DamageCells(row, column, column); }

void CellGrid::DamageSpan(const std::optional<CellSpan>& span) {
  if (!span) return;
  for (int row = span->first.row; row <= span->last.row; ++row) {
    // A span from row 2, column 70 to row 4, column 5 damages columns 70 to 79, then the whole of
    // row 3, then columns 0 to 5.
    DamageCells(row, row == span->first.row ? span->first.column : 0,
                row == span->last.row ? span->last.column : ScreenBuffer::kColumns - 1);
  }
}

void CellGrid::draw() {
  const auto& glyphs = Glyphs();
  fl_font(font_.face, font_.size);
  for (int row = 0; row < ScreenBuffer::kRows; ++row) {
    const int top = y() + row * font_.height;
    if (!fl_not_clipped(x(), top, w(), font_.height)) continue;
    for (int column = 0; column < ScreenBuffer::kColumns; ++column) {
      const int left = x() + column * font_.width;
      if (!fl_not_clipped(left, top, font_.width, font_.height)) continue;
      const bool caretHere = caretShown_ && row == cursorRow_ && column == cursorColumn_;
      const bool block =
          caretHere && (caret_ == CaretLook::kBlinking || caret_ == CaretLook::kSolid);
      // A block caret wins over the selection's colour; a hollow one keeps whichever fill the cell
      // has and is outlined on top. The fill also wipes the cell's former glyph.
      Rgb fill = window_colours::kBackground;
      if (block) {
        fill = window_colours::kCursor;
      } else if (selection_ && selection_->Covers(row, column)) {
        fill = window_colours::kSelection;
      }
      fl_rectf(left, top, font_.width, font_.height, FlColour(fill));
      if (caretHere && caret_ == CaretLook::kHollow) DrawOutline(left, top);
      const std::uint8_t code = cells_[row][column];
      if (code <= ' ') continue;
      // Over a block caret the glyph is cut out of it, as a terminal's block cursor shows it.
      fl_color(FlColour(block ? window_colours::kBackground : window_colours::kText));
      const std::string& glyph = glyphs[code];
      fl_draw(glyph.data(), static_cast<int>(glyph.size()), left, top + font_.baseline);
    }
  }
}

void CellGrid::DrawOutline(int left, int top) const {
  const Fl_Color colour = FlColour(window_colours::kCursor);
  // The lower and right strips are set back by `t`, so the outline stays inside the cell and
  // damaging that one cell is enough to erase it. A 16-pixel cell gives 2 pixels, a 7-pixel one
  // the minimum of 1.
  const int t = OutlineThickness(font_);
  fl_rectf(left, top, font_.width, t, colour);
  fl_rectf(left, top + font_.height - t, font_.width, t, colour);
  fl_rectf(left, top, t, font_.height, colour);
  fl_rectf(left + font_.width - t, top, t, font_.height, colour);
}

}  // namespace korvadel
