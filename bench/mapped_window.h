#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <string>

// The top-level window with the caption, once it is mapped; 0 after a time-out of 10 s. The
// display must select SubstructureNotifyMask on its root window.
Window WaitForMappedWindow(Display* display, const std::string& caption,
                           std::chrono::steady_clock::time_point start);
