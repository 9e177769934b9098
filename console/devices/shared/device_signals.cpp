#include "device_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <iterator>

namespace korvadel {

namespace {
struct WatchedSignal {
  int number;
  unsigned bit;
  DeviceSignals::Watch leastWatch;  // watched from this watch on
};
using Watch = DeviceSignals::Watch;
constexpr WatchedSignal kWatched[] = {
    {SIGINT, 1, Watch::kConsole},    {SIGHUP, 2, Watch::kConsole},
    {SIGTERM, 2, Watch::kConsole},   {SIGTSTP, 8, Watch::kConsoleAndStops},
    {SIGWINCH, 4, Watch::kTerminal}, {SIGCONT, 16, Watch::kTerminal},
};

std::atomic<unsigned> arrived{0};
int wakeWriteFd = -1;
int endingWriteFd = -1;
constexpr unsigned kEndingBits = 1 | 2;  // a break, a close
bool installed[std::size(kWatched)];
struct sigaction previous[std::size(kWatched)];

void OnSignal(int signal) {
  const int savedErrno = errno;
  unsigned bits = 0;
  for (const WatchedSignal& watched : kWatched) {
    if (watched.number == signal) bits |= watched.bit;
  }
  arrived.fetch_or(bits);
  const char byte = 0;
  (void)!write(wakeWriteFd, &byte, 1);  // a full pipe is awake already
  if ((bits & kEndingBits) != 0) (void)!write(endingWriteFd, &byte, 1);
  errno = savedErrno;
}

struct sigaction HandlerAction() {
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  for (const WatchedSignal& watched : kWatched) sigaddset(&action.sa_mask, watched.number);
  action.sa_flags = 0;  // no SA_RESTART: a blocked write or wait ends early
  return action;
}
}  // namespace

DeviceSignals::DeviceSignals(Watch watch) {
  int fds[2];
  int ending[2];
  if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) return;
  if (pipe2(ending, O_NONBLOCK | O_CLOEXEC) != 0) {
    close(fds[0]);
    close(fds[1]);
    return;
  }
  wakeFd_ = fds[0];
  wakeWriteFd = fds[1];
  endingFd_ = ending[0];
  endingWriteFd = ending[1];
  arrived = 0;
  const struct sigaction action = HandlerAction();
  for (std::size_t i = 0; i < std::size(kWatched); ++i) {
    installed[i] = false;
    if (watch < kWatched[i].leastWatch) continue;
    sigaction(kWatched[i].number, nullptr, &previous[i]);
    if (previous[i].sa_handler == SIG_IGN) continue;  // ignored by whoever started us
    installed[i] = sigaction(kWatched[i].number, &action, nullptr) == 0;
  }
}

DeviceSignals::~DeviceSignals() {
  for (std::size_t i = 0; i < std::size(kWatched); ++i) {
    if (installed[i]) sigaction(kWatched[i].number, &previous[i], nullptr);
  }
  if (wakeFd_ < 0) return;
  close(wakeFd_);
  close(wakeWriteFd);
  close(endingFd_);
  close(endingWriteFd);
  wakeWriteFd = -1;
  endingWriteFd = -1;
}

namespace {
void Drain(int fd) {
  char bytes[64];
  while (read(fd, bytes, sizeof bytes) == static_cast<ssize_t>(sizeof bytes)) {
  }
}
}  // namespace

void DeviceSignals::Woken() {
  Drain(wakeFd_);
  Collect();
}

bool DeviceSignals::Arrived() const {
  return arrived.load(std::memory_order_relaxed) != 0 || (noted_ & (kBreakBit | kCloseBit)) != 0;
}

void DeviceSignals::Collect() { noted_ |= arrived.exchange(0); }

std::optional<ConsoleInput> DeviceSignals::Take() {
  if (arrived.load(std::memory_order_relaxed) != 0) Collect();
  if ((noted_ & (kCloseBit | kBreakBit)) == 0) return std::nullopt;
  Drain(endingFd_);
  // Closing outranks a break: it ends the program either way.
  if (TakeNoted(kCloseBit)) return ConsoleInput::CloseRequest();
  if (TakeNoted(kBreakBit)) return ConsoleInput::BreakSignal();
  return std::nullopt;
}

bool DeviceSignals::TakeNoted(unsigned bit) {
  const bool noted = (noted_ & bit) != 0;
  noted_ &= ~bit;
  return noted;
}

void DeviceSignals::StopAsAsked() {
  struct sigaction stopping = {};
  stopping.sa_handler = SIG_DFL;
  sigemptyset(&stopping.sa_mask);
  struct sigaction handling;
  sigaction(SIGTSTP, &stopping, &handling);
  raise(SIGTSTP);
  sigaction(SIGTSTP, &handling, nullptr);
  // The continue that ended this stop was noted before raise returned; the caller answers it.
  Collect();
  TakeNoted(kContinueBit);
}

}  // namespace korvadel
