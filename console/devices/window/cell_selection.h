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

// The cells from the press at `anchor` to the pointer at `focus`, widened to whole words or rows;
// none while a drag has not left the cell it started in.
std::optional<CellSpan> SelectedSpan(const CellRows& cells, CellPoint anchor, CellPoint focus,
                                     SelectionUnit unit);

// The span's text as a terminal window copies it: UTF-8, a row a line, each row's trailing
// blanks cut.
std::string SelectedText(const CellRows& cells, const CellSpan& span);

}  // namespace korvadel
