// The plugin's entry point: opens the display and makes the device.
#include "device_plugin.h"

#include <FL/x.H>
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>

#include "cell_font.h"
#include "window_device.h"

namespace {
constexpr int kClosedExitCode = 255;

// A display that goes away takes the window with it: the program ends as if it was closed.
int OnDisplayLost(Display*) { _exit(kClosedExitCode); }
}  // namespace

extern "C" __attribute__((visibility("default"))) korvadel::ConsoleDevice*
korvadel_open_device(const char* programName, char* whyNot, std::size_t whyNotSize) noexcept {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::snprintf(whyNot, whyNotSize, "cannot open the display %s", XDisplayName(nullptr));
    return nullptr;
  }
  fl_open_display(display);
  XSetIOErrorHandler(OnDisplayLost);
  return new korvadel::WindowDevice(korvadel::LoadCellFont(), programName);
}
