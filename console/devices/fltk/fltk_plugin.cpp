// The plugin's entry point: opens the display and makes the device.
#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

#include "cell_scale.h"
#include "device_plugin.h"
#include "fltk_device.h"

namespace {
// The desktop's own setting (Xft.dpi, which desktops set for a high-resolution screen), else the
// screen's resolution.
double ScreenDpi(Display* display) {
  if (const char* setting = XGetDefault(display, "Xft", "dpi")) {
    const double dpi = std::atof(setting);
    if (dpi > 0) return dpi;
  }
  float horizontal = 0;
  float vertical = 0;
  Fl::screen_dpi(horizontal, vertical);
  return vertical;
}
}  // namespace

extern "C" __attribute__((visibility("default"))) korvadel::ConsoleDevice* korvadel_open_device(
    const char* programName, const char* desktopId, const korvadel::IconShape* mark,
    std::size_t markShapes, char* whyNot, std::size_t whyNotSize) noexcept {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::snprintf(whyNot, whyNotSize, "cannot open the display %s", XDisplayName(nullptr));
    return nullptr;
  }
  fl_open_display(display);
  return new korvadel::FltkDevice(korvadel::ScaleForDpi(ScreenDpi(display)), programName, desktopId,
                                  {mark, markShapes});
}
