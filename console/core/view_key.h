#pragma once

namespace korvadel {

// The moves of the part of the screen in view, for a device that shows less than the whole
// screen. Home is the top of the screen, End the cursor's row; a scroll up or down is a wheel's
// notch, three rows, as in a terminal window.
enum class ViewKey {
  kLineUp,
  kLineDown,
  kColumnLeft,
  kColumnRight,
  kPageUp,
  kPageDown,
  kHome,
  kEnd,
  kScrollUp,
  kScrollDown,
};

}  // namespace korvadel
