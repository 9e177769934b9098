/*
 * Drains the X event queue until a MapNotify names a window with the caption, sleeping in poll
 * between drains, with the time-out counted from the caller's start.
 */
#include "mapped_window.h"

#include <poll.h>

namespace {
constexpr int kTimeOutMilliseconds = 10000;

std::string WindowName(Display* display, Window window) {
  char* name = nullptr;
  if (XFetchName(display, window, &name) == 0 || name == nullptr) return "";
  std::string text = name;
  XFree(name);
  return text;
}
}  // namespace

Window WaitForMappedWindow(Display* display, const std::string& caption,
                           std::chrono::steady_clock::time_point start) {
  for (;;) {
    // Empties Xlib's own queue before each sleep: events it has already read no longer make the
    // socket readable, so poll would not wake for them.
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && WindowName(display, event.xmap.window) == caption) {
        return event.xmap.window;
      }
    }
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    const int left = kTimeOutMilliseconds - static_cast<int>(waited.count());
    if (left <= 0) return 0;
    pollfd connection = {ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, left);
  }
}
