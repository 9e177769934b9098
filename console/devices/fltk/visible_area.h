#pragma once

namespace korvadel {

struct Extent {
  int width = 0;
  int height = 0;
  friend bool operator==(const Extent&, const Extent&) = default;
};

// What a view of the size `view` shows of the cells: less a scroll bar on each axis the cells do
// not fit, as FLTK's Fl_Scroll shows them; a bar across takes room the cells may then need.
Extent VisibleArea(Extent view, Extent cells, int scrollbarSize);

}  // namespace korvadel
