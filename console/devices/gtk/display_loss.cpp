#include "display_loss.h"

#include <X11/Xlib.h>
#include <gdk/x11/gdkx.h>

namespace korvadel {

namespace {
// Returning lets Xlib go on to the exit handler below, which does not exit.
int OnDisplayLost(Display*) { return 0; }

void AfterDisplayLost(Display*, void* inputs) {
  static_cast<std::deque<ConsoleInput>*>(inputs)->push_back(ConsoleInput::CloseRequest());
}
}  // namespace

void CloseOnDisplayLoss(GdkDisplay* display, std::deque<ConsoleInput>& inputs) {
  if (!GDK_IS_X11_DISPLAY(display)) return;
  XSetIOErrorHandler(OnDisplayLost);
  XSetIOErrorExitHandler(gdk_x11_display_get_xdisplay(display), AfterDisplayLost, &inputs);
}

}  // namespace korvadel
