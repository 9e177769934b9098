#include "x_faults.h"

#include <unistd.h>

#include "write_all.h"

namespace korvadel {

namespace {
XFaults* current = nullptr;
}  // namespace

XFaults::XFaults(Display* display, const char* programName, std::deque<ConsoleInput>& inputs)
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

int XFaults::OnRefusal(Display* display, XErrorEvent* error) {
  if (current == nullptr || current->refused_) return 0;
  current->refused_ = true;
  char name[80];
  XGetErrorText(display, error->error_code, name, sizeof name);
  // The server's error database is text from outside: no control character reaches the terminal.
  std::string line = current->programName_ + ": the X server refused a request: ";
  for (const char* c = name; *c != '\0'; ++c) {
    line += static_cast<unsigned char>(*c) < ' ' || *c == '\x7F' ? '?' : *c;
  }
  line += '\n';
  WriteAll(STDERR_FILENO, line);
  current->inputs_.push_back(ConsoleInput::CloseRequest());
  return 0;
}

// Returning lets Xlib go on to the exit handler below, which does not exit.
int XFaults::OnDisplayLost(Display*) { return 0; }

void XFaults::AfterDisplayLost(Display*, void* faults) {
  static_cast<XFaults*>(faults)->inputs_.push_back(ConsoleInput::CloseRequest());
}

}  // namespace korvadel
