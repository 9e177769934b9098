#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "screen_buffer.h"

namespace korvadel {

// The window's own copy of the cells, Windows-1252 codes.
using CellRows = std::array<std::array<std::uint8_t, ScreenBuffer::kColumns>, ScreenBuffer::kRows>;

struct CellPoint {
  int row = 0;
  int column = 0;
  friend auto operator<=>(const CellPoint&, const CellPoint&) = default;
};

// What a press selects as the pointer moves: cells (a drag), words (a double click) or whole
// rows (a triple click).
enum class SelectionUnit { kCell, kWord, kRow };

// The selected cells in reading order, `first` to `last` inclusive.
struct CellSpan {
  CellPoint first;
  CellPoint last;
  bool Covers(int row, int column) const;
  friend bool operator==(const CellSpan&, const CellSpan&) = default;
};

// Where the cells stand in the window, in pixels: the first cell's corner (out of view where the
// view is scrolled), a cell's size, and the part of the window that shows cells.
struct CellPlacement {
  int left = 0;
  int top = 0;
  int cellWidth = 1;
  int cellHeight = 1;
  int shownLeft = 0;
  int shownTop = 0;
  int shownWidth = 0;
  int shownHeight = 0;
};

// The shown cell nearest to a point of the window: where a press in the margin, or a drag beyond
// the window's edge, selects from or to, as in a terminal window.
CellPoint NearestShownCell(const CellPlacement& placement, int x, int y);

// Which way a drag beyond the shown cells scrolls the view: -1, 0 or 1 row and column, 0 where
// the view already shows the screen's edge on that side.
CellPoint EdgeScroll(const CellPlacement& placement, int x, int y);

// The cells from the press at `anchor` to the pointer at `focus`, widened to whole words or rows;
// none while a drag has not left the cell it started in.
std::optional<CellSpan> SelectedSpan(const CellRows& cells, CellPoint anchor, CellPoint focus,
                                     SelectionUnit unit);

// The span's text as a terminal window copies it (CopiedText).
std::string SelectedText(const CellRows& cells, const CellSpan& span);

}  // namespace korvadel
