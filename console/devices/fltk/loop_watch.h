#pragma once

#include <atomic>
#include <thread>

namespace korvadel {

// Keeps the console's signals heard while the toolkit's loop is held up in X: by a server that
// does not answer, or another client's grab of it. A signal that the loop has not taken within a
// bound cuts the connection to the X server, so that the X call returns, the loop comes back and
// takes the signal, and the display's loss after it as a close request; what they mean, the
// console decides. One at a time.
class LoopWatch {
 public:
  LoopWatch(int signalDescriptor, int displayDescriptor);
  ~LoopWatch();
  LoopWatch(const LoopWatch&) = delete;
  LoopWatch& operator=(const LoopWatch&) = delete;

  // The loop took the signals that came.
  void Taken() { taken_.fetch_add(1, std::memory_order_relaxed); }

 private:
  void Watch();

  int signalFd_;
  int displayFd_;
  int stopFds_[2] = {-1, -1};
  std::atomic<unsigned> taken_{0};
  std::thread thread_;
};

}  // namespace korvadel
