#include "input_terminal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korvadel {

namespace {
bool ReaderMayShow(int outputFd) {
  struct stat status;
  return fstat(outputFd, &status) == 0 && (S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode));
}

// The input's own descriptor when it can be written, else the same terminal opened for writing.
int OpenEchoFd(int inputFd, bool& opened) {
  opened = false;
  if ((fcntl(inputFd, F_GETFL) & O_ACCMODE) == O_RDWR) return inputFd;
  const char* name = ttyname(inputFd);
  if (name == nullptr) return -1;
  const int fd = open(name, O_WRONLY | O_NOCTTY | O_CLOEXEC);
  opened = fd >= 0;
  return fd;
}
}  // namespace

InputTerminal::InputTerminal(int inputFd, int outputFd) : inputFd_(inputFd) {
  if (tcgetattr(inputFd_, &saved_) != 0) return;
  if (isatty(outputFd)) {
    echo_ = Echo::kLineMode;
    return;
  }
  // Only a reader such as tee shows the transcript on the terminal again; behind a file the
  // terminal's own echo stays the one that shows the typed line.
  if (!ReaderMayShow(outputFd)) return;
  echoFd_ = OpenEchoFd(inputFd_, echoFdOpened_);
  if (echoFd_ < 0) return;  // the terminal keeps echoing itself
  echo_ = Echo::kByDevice;
  unechoed_ = saved_;
  unechoed_.c_lflag &= ~(ICANON | ECHO | ECHONL);
  // A read gives each byte as it is typed.
  unechoed_.c_cc[VMIN] = 1;
  unechoed_.c_cc[VTIME] = 0;
  CatchEndingSignals(*this);
  Take();
}

InputTerminal::~InputTerminal() {
  if (echo_ != Echo::kByDevice) return;
  Undo();
  ReleaseEndingSignals();
  if (echoFdOpened_) close(echoFd_);
}

bool InputTerminal::IsEndOfFileKey(std::uint8_t byte) const {
  return echo_ == Echo::kByDevice && saved_.c_cc[VEOF] != _POSIX_VDISABLE &&
         byte == saved_.c_cc[VEOF];
}

void InputTerminal::Take() {
  // Noted first: a signal that ends the program in between gives back what was never taken.
  taken_ = true;
  tcsetattr(inputFd_, TCSADRAIN, &unechoed_);
}

void InputTerminal::Undo() {
  if (taken_.exchange(false)) tcsetattr(inputFd_, TCSADRAIN, &saved_);
}

}  // namespace korvadel
