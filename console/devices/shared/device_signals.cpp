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
std::atomic<int> wakeWriteFd{-1};  // the handler's copies of the two counters, once made
std::atomic<int> endingWriteFd{-1};
constexpr unsigned kEndingBits = 1 | 2;  // a break, a close
bool installed[std::size(kWatched)];
struct sigaction previous[std::size(kWatched)];

void WakeCounters(unsigned bits) {
  const std::uint64_t one = 1;
  // A full counter is awake already.
  if (const int fd = wakeWriteFd.load(); fd >= 0) (void)!write(fd, &one, sizeof one);
  if ((bits & kEndingBits) == 0) return;
  if (const int fd = endingWriteFd.load(); fd >= 0) (void)!write(fd, &one, sizeof one);
}

void OnSignal(int signal) {
  const int savedErrno = errno;
  unsigned bits = 0;
  for (const WatchedSignal& watched : kWatched) {
    if (watched.number == signal) bits |= watched.bit;
  }
  arrived.fetch_or(bits);
  WakeCounters(bits);
  errno = savedErrno;
}

void Drain(int fd) {
  if (fd < 0) return;
  std::uint64_t count;
  (void)!read(fd, &count, sizeof count);  // one read empties the counter
}

struct sigaction HandlerAction() {
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  // The watched signals wait while the handler runs, so it is not interrupted by another of them.
  for (const WatchedSignal& watched : kWatched) sigaddset(&action.sa_mask, watched.number);
  action.sa_flags = 0;  // no SA_RESTART: a blocked write or wait ends early
  return action;
}
}  // namespace

DeviceSignals::DeviceSignals(Watch watch) {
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
  wakeWriteFd = -1;
  endingWriteFd = -1;
  if (wakeFd_ >= 0) close(wakeFd_);
  if (endingFd_ >= 0) close(endingFd_);
}

// Two counters, not pipes: half the cost to make. Without them a wait still ends at a signal,
// which interrupts it, but one that came just before it began goes unseen until the next.
void DeviceSignals::MakeCounters() const {
  if (countersMade_) return;
  countersMade_ = true;
  const int wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  const int ending = wake < 0 ? -1 : eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (ending < 0) {
    if (wake >= 0) close(wake);
    return;
  }
  wakeFd_ = wake;
  endingFd_ = ending;
  wakeWriteFd = wake;
  endingWriteFd = ending;
  // What came before the counters were made wakes them now; the handler wakes them after.
  WakeCounters(arrived.load() | noted_);
}

void DeviceSignals::Woken() {
  Drain(wakeFd_);
  Collect();
}

bool DeviceSignals::Arrived() const {
  // A noted resize or stop does not count, as Take does not give those.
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
