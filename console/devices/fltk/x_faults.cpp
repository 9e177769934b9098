#include "x_faults.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include "shown_text.h"
#include "write_all.h"

namespace korvadel {

namespace {
XFaults* current = nullptr;

// A refusal about a window or drawable of another client, which can go at any time: the
// requestor of a selection that quit before the answer, for one. Nothing of ours is wrong.
bool AboutAnotherClient(Display* display, const XErrorEvent& error) {
  if (error.error_code != BadWindow && error.error_code != BadDrawable) return false;
  // Every identifier this connection makes is its resource base with bits of its resource mask:
  // the fields Xlib's public view of a connection calls private3 and private4.
  const auto* connection = reinterpret_cast<_XPrivDisplay>(display);
  return (error.resourceid & ~connection->private4) != connection->private3;
}

int OnRefusal(Display* display, XErrorEvent* error) {
  if (current == nullptr || AboutAnotherClient(display, *error)) return 0;
  char name[80];
  XGetErrorText(display, error->error_code, name, sizeof name);
  current->Refused(name);
  return 0;
}

// Returning lets Xlib go on to the exit handler below, which does not exit.
int OnDisplayLost(Display*) { return 0; }

void AfterDisplayLost(Display*, void* faults) { static_cast<XFaults*>(faults)->DisplayLost(); }
}  // namespace

XFaults::XFaults(_XDisplay* display, const char* programName, std::deque<ConsoleInput>& inputs)
    : programName_(programName), inputs_(inputs) {
  current = this;
  XSetErrorHandler(OnRefusal);
  XSetIOErrorHandler(OnDisplayLost);
  XSetIOErrorExitHandler(display, AfterDisplayLost, this);
}

XFaults::~XFaults() {
  XSetErrorHandler(nullptr);
  current = nullptr;
}

void XFaults::Refused(const char* errorName) {
  if (refused_) return;
  refused_ = true;
  // The server's error database is text from outside: no control character reaches the terminal.
  WriteAll(STDERR_FILENO, programName_ + ": the X server refused a request: " +
                              EscapedOutsideText(errorName) + "\n");
  inputs_.push_back(ConsoleInput::CloseRequest());
}

}  // namespace korvadel
