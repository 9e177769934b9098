#pragma once

#include <functional>
#include <string>

namespace korvadel {

enum class WindowToolkit { kFltk, kGtk };

// What the choice reads of the environment: each variable's value, null where it is not set.
struct WindowEnvironment {
  const char* korvadelWindow;  // KORVADEL_WINDOW
  const char* waylandDisplay;  // WAYLAND_DISPLAY
  const char* display;         // DISPLAY
};

// Which window plugins are installed beside the program.
struct InstalledWindows {
  bool fltk;
  bool gtk;
};

// The window device --window opens, or the one-line reason why none can open.
struct WindowChoice {
  WindowToolkit toolkit = WindowToolkit::kFltk;
  std::string whyNot;
};

// KORVADEL_WINDOW=gtk or fltk forces one (set but empty counts as not set). Otherwise GTK on a
// Wayland session, and under X11 the lighter FLTK unless the desktop's accessibility is on;
// where the chosen one is not installed, the other when it can open here. FLTK needs an X
// display; GTK opens on either. `accessibilityOn` is asked only under X11 with both installed:
// the answer costs a round trip on the session bus.
WindowChoice ChooseWindow(const WindowEnvironment& environment, InstalledWindows installed,
                          const std::function<bool()>& accessibilityOn);

}  // namespace korvadel
