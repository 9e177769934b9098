#pragma once

#include <FL/Enumerations.H>

namespace korvadel {

// The fixed-pitch face the cells are drawn in and the size of one cell, in whole pixels so that
// the columns line up.
struct CellFont {
  Fl_Font face = FL_SCREEN;
  Fl_Fontsize size = 0;
  int width = 1;
  int height = 1;
  int baseline = 0;  // from the top of the cell
};

// Finds the face through fontconfig and measures it at `size` pixels; the display must be open.
CellFont LoadCellFont(Fl_Fontsize size);

}  // namespace korvadel
