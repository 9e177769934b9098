#include "device_signals.h"

#include <signal.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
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
int wakeWriteFd = -1;  // the handler's copies of the two counters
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
  const std::uint64_t one = 1;
  (void)!write(wakeWriteFd, &one, sizeof one);  // a full counter is awake already
  if ((bits & kEndingBits) != 0) (void)!write(endingWriteFd, &one, sizeof one);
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

// Two counters, not pipes: a dialogue's start pays half as much for them.
DeviceSignals::DeviceSignals(Watch watch) {
  const int wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (wake < 0) return;
  const int ending = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (ending < 0) {
    close(wake);
    return;
  }
  wakeFd_ = wakeWriteFd = wake;
  endingFd_ = endingWriteFd = ending;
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
  close(endingFd_);
  wakeWriteFd = -1;
  endingWriteFd = -1;
}

namespace {
void Drain(int fd) {
  std::uint64_t count;
  (void)!read(fd, &count, sizeof count);  // one read empties the counter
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
