/*
 * Settles the scroll bars in turn, since each takes room from the other axis, and stops at zero.
 */
#include "visible_area.h"

#include <algorithm>

namespace korvadel {

Extent VisibleArea(Extent view, Extent cells, int scrollbarSize) {
  Extent visible = view;
  const bool vertical = cells.height > visible.height;
  if (vertical) visible.width -= scrollbarSize;
  if (cells.width > visible.width) {
    visible.height -= scrollbarSize;
    // With 16-pixel bars, a height of 450 that just fitted is now 434.
    if (!vertical && cells.height > visible.height) visible.width -= scrollbarSize;
  }
  return {std::max(0, visible.width), std::max(0, visible.height)};
}

}  // namespace korvadel
