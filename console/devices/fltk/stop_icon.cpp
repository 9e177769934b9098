/*
 * Fills the widget's box with a disc, then strokes two diagonals inset by three tenths of the
 * width: 12 pixels from each side at 40.
 */
#include "stop_icon.h"

#include <FL/fl_draw.H>

#include "window_colours.h"

namespace korvadel {

void StopIcon::draw() {
  const Rgb red = window_colours::kStopSign;
  fl_color(fl_rgb_color(red.red, red.green, red.blue));
  fl_pie(x(), y(), w(), h(), 0, 360);
  const int inset = w() * 3 / 10;
  const int left = x() + inset;
  const int top = y() + inset;
  const int right = x() + w() - 1 - inset;
  const int bottom = y() + h() - 1 - inset;
  fl_color(FL_WHITE);
  fl_line_style(FL_SOLID | FL_CAP_ROUND, w() / 9);
  fl_line(left, top, right, bottom);
  fl_line(left, bottom, right, top);
  // FLTK's line style outlasts this call, so the default is put back for later drawing.
  fl_line_style(0);
}

}  // namespace korvadel
