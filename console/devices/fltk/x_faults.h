#pragma once

#include <deque>
#include <string>

#include "console_input.h"

struct _XDisplay;  // Xlib's Display; its header's macros stay out of the files that include this

namespace korvadel {

// A request the X server refuses (but for one about another client's window, which may have gone
// at any time) and the loss of the display are close requests of the console, which ends the
// program as for the window's Close (with the error's number while the error box is up), instead
// of Xlib's or the toolkit's handlers, which print and exit. A refusal is named once on standard
// error. After the display is lost, Xlib sends nothing more. One at a time.
class XFaults {
 public:
  XFaults(_XDisplay* display, const char* programName, std::deque<ConsoleInput>& inputs);
  ~XFaults();
  XFaults(const XFaults&) = delete;
  XFaults& operator=(const XFaults&) = delete;

  // What the handlers make of a refusal, by the error's name, and of the display's loss.
  void Refused(const char* errorName);
  void DisplayLost() { inputs_.push_back(ConsoleInput::CloseRequest()); }

 private:
  std::string programName_;
  std::deque<ConsoleInput>& inputs_;
  bool refused_ = false;
};

}  // namespace korvadel
