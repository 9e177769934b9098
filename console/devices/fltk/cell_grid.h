#pragma once

#include <FL/Fl_Widget.H>

#include <optional>
#include <string>

#include "cell_font.h"
#include "cell_selection.h"
#include "screen_buffer.h"

namespace korvadel {

// How the caret shows the console's state: blinking while the dialogue waits for a key in the
// focused window, solid while it works, hollow without the focus, none once it is inactive.
enum class CaretLook { kBlinking, kSolid, kHollow, kHidden };

// The 80 x 25 cells drawn one by one in a fixed-pitch face, the selection highlighted and the
// caret as a block over its cell. It keeps its own copy of the cells, as FLTK draws later than it
// is told.
class CellGrid final : public Fl_Widget {
 public:
  explicit CellGrid(const CellFont& font);

  // Takes the screen's cells and cursor; only the cells that changed are drawn again, and the
  // caret's old and new cells. A change under the selection drops it.
  void Update(const ScreenBuffer& screen);
  // Another size of the cells, after a zoom.
  void SetFont(const CellFont& font);
  const CellFont& Font() const { return font_; }

  int CursorRow() const { return cursorRow_; }
  void SetCaret(CaretLook look);
  // A blinking caret's other half: shown or not.
  void Blink();

  // A press at `anchor`, and the pointer now at `focus`.
  void Select(CellPoint anchor, CellPoint focus, SelectionUnit unit);
  // The selected text; empty when nothing is selected.
  std::string SelectionText() const;

 private:
  void draw() override;
  // A hollow caret: the caret's outline in its cell.
  void DrawOutline(int left, int top) const;
  void DamageCells(int row, int fromColumn, int toColumn);
  void DamageCell(int row, int column);
  void DamageSpan(const std::optional<CellSpan>& span);

  CellFont font_;
  CellRows cells_;
  int cursorRow_ = 0;
  int cursorColumn_ = 0;
  CaretLook caret_ = CaretLook::kHollow;
  bool caretShown_ = true;
  std::optional<CellSpan> selection_;
};

}  // namespace korvadel
