#include "loop_watch.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

namespace korvadel {

namespace {
// Well within the second in which a signal ends the program, and far beyond any wait of a
// loop that is not held up.
constexpr int kBoundMilliseconds = 400;

// Whether `fd` is readable within `milliseconds`, or `stopFd` first: then false.
bool ReadableBefore(int fd, int stopFd, int milliseconds, bool& stopped) {
  pollfd fds[2] = {{stopFd, POLLIN, 0}, {fd, POLLIN, 0}};
  const int count = fd < 0 ? 1 : 2;
  // The thread takes no signal, so nothing interrupts the poll; a poll that fails stops the watch.
  stopped = poll(fds, count, milliseconds) < 0 || fds[0].revents != 0;
  return !stopped && count == 2 && fds[1].revents != 0;
}
}  // namespace

LoopWatch::LoopWatch(int signalDescriptor, int displayDescriptor)
    : signalFd_(signalDescriptor), displayFd_(displayDescriptor) {
  if (signalFd_ < 0 || pipe2(stopFds_, O_CLOEXEC) != 0) return;
  // The signals stay the loop's thread's, so that they break its waits.
  sigset_t all, previous;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &previous);
  thread_ = std::thread(&LoopWatch::Watch, this);
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

LoopWatch::~LoopWatch() {
  if (thread_.joinable()) {
    const char byte = 0;
    (void)!write(stopFds_[1], &byte, 1);
    thread_.join();
  }
  for (const int fd : stopFds_) {
    if (fd >= 0) close(fd);
  }
}

void LoopWatch::Watch() {
  bool stopped = false;
  for (;;) {
    ReadableBefore(signalFd_, stopFds_[0], -1, stopped);
    if (stopped) return;
    const unsigned taken = taken_.load(std::memory_order_relaxed);
    ReadableBefore(-1, stopFds_[0], kBoundMilliseconds, stopped);
    if (stopped) return;
    const bool waiting = ReadableBefore(signalFd_, stopFds_[0], 0, stopped);
    if (stopped) return;
    if (waiting && taken == taken_.load(std::memory_order_relaxed)) {
      shutdown(displayFd_, SHUT_RDWR);
      return;
    }
  }
}

}  // namespace korvadel
