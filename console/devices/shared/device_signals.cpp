#include "device_signals.h"

#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace korvadel {

namespace {
sigset_t DeviceSignalSet(DeviceSignals::Resize resize) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGHUP);
  sigaddset(&set, SIGTERM);
  if (resize == DeviceSignals::Resize::kWatch) sigaddset(&set, SIGWINCH);
  return set;
}
}  // namespace

DeviceSignals::DeviceSignals(Resize resize) {
  const sigset_t set = DeviceSignalSet(resize);
  sigprocmask(SIG_BLOCK, &set, &previousMask_);
  fd_ = signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
}

DeviceSignals::~DeviceSignals() {
  if (fd_ >= 0) close(fd_);
  sigprocmask(SIG_SETMASK, &previousMask_, nullptr);
}

std::optional<ConsoleInput> DeviceSignals::Take() {
  signalfd_siginfo info;
  while (fd_ >= 0 && read(fd_, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
    if (info.ssi_signo == SIGWINCH) {
      resized_ = true;
      continue;
    }
    if (info.ssi_signo == SIGINT) return ConsoleInput::BreakSignal();
    return ConsoleInput::CloseRequest();
  }
  return std::nullopt;
}

bool DeviceSignals::TakeResize() {
  const bool resized = resized_;
  resized_ = false;
  return resized;
}

}  // namespace korvadel
