#pragma once

#include <X11/Xlib.h>

#include <deque>
#include <string>

#include "console_input.h"

namespace korvadel {

// A request the X server refuses (but for one about another client's window, which may have gone
// at any time) and the loss of the display are close requests of the console,
// which ends the program as for the window's Close (with the error's number while the error box
// is up), instead of Xlib's or the toolkit's handlers, which print and exit. A refusal is named
// once on standard error. After the display is lost, Xlib sends nothing more. One at a time.
class XFaults {
 public:
  XFaults(Display* display, const char* programName, std::deque<ConsoleInput>& inputs);
  ~XFaults();
  XFaults(const XFaults&) = delete;
  XFaults& operator=(const XFaults&) = delete;

 private:
  static int OnRefusal(Display* display, XErrorEvent* error);
  static int OnDisplayLost(Display* display);
  static void AfterDisplayLost(Display* display, void* faults);

  std::string programName_;
  std::deque<ConsoleInput>& inputs_;
  bool refused_ = false;
};

}  // namespace korvadel
