/*
 * Works out view positions in pixels from plain numbers, without touching a window. Both a span to
 * be shown and a scroll key first give a wished-for position, which is then clamped to the cells.
 */
#include "view_scrolling.h"

#include <algorithm>

namespace korvadel {

namespace {
int Clamped(const ViewAxis& axis, int position) {
  // The inner max keeps the upper bound from falling below 0 when the view is larger than the
  // cells; std::clamp needs ordered bounds.
  return std::clamp(position, 0, std::max(0, axis.total - axis.visible));
}

// A page is the whole rows the view shows, and at least one row.
int PageHeight(const ViewGeometry& view) {
  return std::max(1, view.vertical.visible / view.cellHeight) * view.cellHeight;
}
}  // namespace

Extent VisibleArea(Extent view, Extent cells, int scrollbarSize) {
  Extent visible = view;
  const bool vertical = cells.height > visible.height;
  if (vertical) visible.width -= scrollbarSize;
  if (cells.width > visible.width) {
    visible.height -= scrollbarSize;
    // A bar across can call for one down the side: with 720 x 450 cells and 16-pixel bars, a 719 x
    // 450 view drops to 434 high, then 703 wide.
    if (!vertical && cells.height > visible.height) visible.width -= scrollbarSize;
  }
  return {std::max(0, visible.width), std::max(0, visible.height)};
}

int PositionShowing(const ViewAxis& axis, int start, int length) {
  int position = axis.position;
  if (start + length > position + axis.visible) position = start + length - axis.visible;
  // Tested last so that the start wins: with 5 pixels visible from 0, the span [20, 30) first
  // gives 25, then 20.
  if (start < position) position = start;
  return Clamped(axis, position);
}

ViewPosition ScrolledView(ViewKey key, const ViewGeometry& view) {
  int x = view.horizontal.position;
  int y = view.vertical.position;
  switch (key) {
    case ViewKey::kLineUp:
      y -= view.cellHeight;
      break;
    case ViewKey::kLineDown:
      y += view.cellHeight;
      break;
    case ViewKey::kColumnLeft:
      x -= view.cellWidth;
      break;
    case ViewKey::kColumnRight:
      x += view.cellWidth;
      break;
    case ViewKey::kPageUp:
      y -= PageHeight(view);
      break;
    case ViewKey::kPageDown:
      y += PageHeight(view);
      break;
    case ViewKey::kHome:
      y = 0;
      break;
    case ViewKey::kEnd:
      y = view.vertical.total;
      break;
  }
  return {Clamped(view.horizontal, x), Clamped(view.vertical, y)};
}

}  // namespace korvadel
