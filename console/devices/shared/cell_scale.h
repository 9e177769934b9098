#pragma once

#include "console_device.h"

namespace korvadel {

// How large the window draws its cells: a size that follows the screen's resolution, so that a
// cell is as large to the eye on a 192-dpi screen as on a 96-dpi one, times the user's zoom.

// The screen's resolution as a factor of 96 dpi, in quarters, from 1 to 5: a screen that reports
// a few dots more or less, or none, keeps the plain size, and an absurd setting (or one that is
// not a number) gives a sane one.
double ScaleForDpi(double dpi);

// The zoom step after a change: 0 is the size the window started with; the steps stop at a
// half and at three times that size.
int ZoomStepAfter(int step, ZoomStep change);

// The cell font's pixel size at that scale (kept within ScaleForDpi's) and zoom step; every step
// gives another size.
int FontSizeFor(double scale, int zoomStep);

// The blank margin around the cells, as a terminal window leaves, at that scale.
int MarginFor(double scale);

}  // namespace korvadel
