#pragma once

#include <gtk/gtk.h>

#include <deque>

#include "console_device.h"

namespace korvadel {

// The loss of an X display is a close request of the console, which ends the program as for the
// window's Close (with the error's number while the error box is up), as in the other window
// device, instead of GDK's handler, which ends it at once with 1. After the display is lost, Xlib
// sends nothing more. A Wayland display's loss GTK still handles itself. One at a time.
void CloseOnDisplayLoss(GdkDisplay* display, std::deque<ConsoleInput>& inputs);

}  // namespace korvadel
