/*
 * Draws the console's cells, selection and caret from a private copy of the screen. Updates
 * compare the new screen with that copy and mark only the rows that differ as damaged; FLTK later
 * calls the drawing code, which repaints the rows inside the clip region. Selection and caret
 * changes take the same path, so whatever alters a cell's look must damage its row.
 */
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
  // Built on the first call and kept, so drawing a cell converts no text.
  static const std::array<std::string, 256> glyphs = [] {
    std::array<std::string, 256> table;
    for (int code = 0; code < 256; ++code) {
      AppendUtf8(table[code], UnicodeFromCp1252(static_cast<std::uint8_t>(code)));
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
  // Update compares against these cells, so they need a defined value before the first screen
  // arrives.
  for (auto& row : cells_) row.fill(' ');
}

void CellGrid::Update(const ScreenBuffer& screen) {
  const int oldCursorRow = cursorRow_;
  const bool cursorMoved =
      cursorRow_ != screen.CursorRow() || cursorColumn_ != screen.CursorColumn();
  cursorRow_ = screen.CursorRow();
  cursorColumn_ = screen.CursorColumn();
  bool selectionChanged = false;
  for (int row = 0; row < ScreenBuffer::kRows; ++row) {
    // A moved cursor dirties the row it left and the row it entered: from row 3 to row 5, row 4 is
    // redrawn only if its own cells changed.
    bool changed = cursorMoved && (row == oldCursorRow || row == cursorRow_);
    for (int column = 0; column < ScreenBuffer::kColumns; ++column) {
      const std::uint8_t code = screen.Cell(row, column);
      if (cells_[row][column] == code) continue;
      cells_[row][column] = code;
      changed = true;
      if (selection_ && selection_->Covers(row, column)) selectionChanged = true;
    }
    if (changed) DamageRow(row);
  }
  // A selection is dropped once a cell under it changes, as it would then stand for other text.
  // Its rows are damaged before the reset, while the span is still known.
  if (selectionChanged) {
    DamageRows(selection_);
    selection_.reset();
  }
}

void CellGrid::SetFont(const CellFont& font) {
  font_ = font;
  size(ScreenBuffer::kColumns * font.width, ScreenBuffer::kRows * font.height);
  redraw();
}

void CellGrid::SetCaret(CaretLook look) {
  // The same look set during the dark half of a blink still goes on, so that the caret shows again
  // at once.
  if (look == caret_ && caretShown_) return;
  caret_ = look;
  caretShown_ = true;
  DamageRow(cursorRow_);
}

void CellGrid::Blink() {
  caretShown_ = !caretShown_;
  DamageRow(cursorRow_);
}

void CellGrid::Select(CellPoint anchor, CellPoint focus, SelectionUnit unit) {
  // Damaged both before and after the change: the old rows must lose their highlight and the new
  // ones gain it.
  DamageRows(selection_);
  selection_ = SelectedSpan(cells_, anchor, focus, unit);
  DamageRows(selection_);
}

std::string CellGrid::SelectionText() const {
  return selection_ ? SelectedText(cells_, *selection_) : std::string();
}

void CellGrid::DamageRow(int row) {
  // With cells 16 pixels high, row 3 starts 48 pixels below the widget's top.
  damage(FL_DAMAGE_USER1, x(), y() + row * font_.height, w(), font_.height);
}

void CellGrid::DamageRows(const std::optional<CellSpan>& span) {
  if (!span) return;
  for (int row = span->first.row; row <= span->last.row; ++row) DamageRow(row);
}

void CellGrid::draw() {
  const auto& glyphs = Glyphs();
  fl_font(font_.face, font_.size);
  for (int row = 0; row < ScreenBuffer::kRows; ++row) {
    const int top = y() + row * font_.height;
    // Rows outside the damaged region are skipped, which is what makes damaging single rows pay
    // off.
    if (!fl_not_clipped(x(), top, w(), font_.height)) continue;
    fl_rectf(x(), top, w(), font_.height, FlColour(window_colours::kBackground));
    for (int column = 0; column < ScreenBuffer::kColumns; ++column) {
      const int left = x() + column * font_.width;
      const bool selected = selection_ && selection_->Covers(row, column);
      const bool underCaret = row == cursorRow_ && column == cursorColumn_;
      if (selected)
        fl_rectf(left, top, font_.width, font_.height, FlColour(window_colours::kSelection));
      // The order matters: background, selection, caret, then glyph, each painted over the one
      // before.
      if (underCaret) DrawCaret(left, top);
      const std::uint8_t code = cells_[row][column];
      // Blanks and control codes have no glyph to draw; their background, selection and caret are
      // already painted.
      if (code <= ' ') continue;
      // Over a solid caret the glyph is cut out of it, as a terminal's block cursor shows it.
      const bool onBlock = underCaret && caretShown_ &&
                           (caret_ == CaretLook::kBlinking || caret_ == CaretLook::kSolid);
      fl_color(FlColour(onBlock ? window_colours::kBackground : window_colours::kText));
      const std::string& glyph = glyphs[code];
      fl_draw(glyph.data(), static_cast<int>(glyph.size()), left, top + font_.baseline);
    }
  }
}

void CellGrid::DrawCaret(int left, int top) const {
  if (!caretShown_) return;
  const Fl_Color colour = FlColour(window_colours::kCursor);
  switch (caret_) {
    case CaretLook::kBlinking:
    case CaretLook::kSolid:
      fl_rectf(left, top, font_.width, font_.height, colour);
      return;
    case CaretLook::kHollow: {
      // An eighth of the cell's width, at least one pixel: 16 gives 2, while 7 would give 0 and is
      // raised to 1.
      const int t = OutlineThickness(font_);
      fl_rectf(left, top, font_.width, t, colour);
      fl_rectf(left, top + font_.height - t, font_.width, t, colour);
      fl_rectf(left, top, t, font_.height, colour);
      fl_rectf(left + font_.width - t, top, t, font_.height, colour);
      return;
    }
    case CaretLook::kHidden:
      return;
  }
}

}  // namespace korvadel
