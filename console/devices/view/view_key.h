#pragma once

namespace korvadel {

// The keys that move a device's view over a screen larger than what it shows, and do nothing
// else: they never reach the console.
enum class ViewKey {
  kLineUp,
  kLineDown,
  kColumnLeft,
  kColumnRight,
  kPageUp,
  kPageDown,
  kHome,
  kEnd
};

}  // namespace korvadel
