#pragma once

#include "view_key.h"

namespace korvadel {

// One axis of the view over the cells, in pixels: where the view starts, how much of the cells it
// shows and how long the cells are.
struct ViewAxis {
  int position = 0;
  int visible = 0;
  int total = 0;
};

struct ViewGeometry {
  ViewAxis horizontal;
  ViewAxis vertical;
  int cellWidth = 1;
  int cellHeight = 1;
};

struct ViewPosition {
  int x = 0;
  int y = 0;
  friend bool operator==(const ViewPosition&, const ViewPosition&) = default;
};

struct Extent {
  int width = 0;
  int height = 0;
  friend bool operator==(const Extent&, const Extent&) = default;
};

// What a view of the size `view` shows of the cells: less a scroll bar on each axis the cells do
// not fit, as FLTK's Fl_Scroll shows them; a bar across takes room the cells may then need.
Extent VisibleArea(Extent view, Extent cells, int scrollbarSize);

// The position on one axis that shows [start, start + length), moving the view as little as
// possible; the start wins when the view is too small for the whole span.
int PositionShowing(const ViewAxis& axis, int start, int length);

// Where a scroll key moves the view; it never leaves the cells.
ViewPosition ScrolledView(ViewKey key, const ViewGeometry& view);

}  // namespace korvadel
