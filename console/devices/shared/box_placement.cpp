/*
 * Centres the box, and moves it only when it would cover the kept band.
 */
#include "box_placement.h"

#include <algorithm>

namespace korvadel {

// Ends are exclusive: a box of 5 rows from 0 leaves row 5 in view.
bool Hides(int top, int boxHeight, std::optional<Band> kept) {
  return kept && kept->top < top + boxHeight && top < kept->top + kept->height;
}

int BoxTop(int areaHeight, int boxHeight, std::optional<Band> kept) {
  const int middle = std::max(0, (areaHeight - boxHeight) / 2);
  if (!Hides(middle, boxHeight, kept)) return middle;
  const int above = kept->top;
  const int below = areaHeight - kept->top - kept->height;
  // A tie goes below: in 25 rows, a 5-row box avoiding row 12 stands at 16.
  if (below >= boxHeight && below >= above)
    return kept->top + kept->height + (below - boxHeight) / 2;
  if (above >= boxHeight) return (above - boxHeight) / 2;
  if (below >= boxHeight) return kept->top + kept->height;
  return middle;
}

}  // namespace korvadel
