#pragma once

#include <signal.h>

#include <optional>

#include "console_device.h"

namespace korvadel {

// SIGINT as a break key, SIGHUP and SIGTERM as the window being closed. The signals are blocked
// and read from a descriptor, so they take effect only when a device asks: while the console
// waits and after each output, never in the middle of a statement. A device that redraws when
// its terminal changes size takes SIGWINCH the same way.
class DeviceSignals {
 public:
  enum class Resize { kIgnore, kWatch };

  explicit DeviceSignals(Resize resize = Resize::kIgnore);
  ~DeviceSignals();
  DeviceSignals(const DeviceSignals&) = delete;
  DeviceSignals& operator=(const DeviceSignals&) = delete;

  // Readable when a signal is pending, for poll().
  int Descriptor() const { return fd_; }
  // The input of a pending signal, if any; never blocks.
  std::optional<ConsoleInput> Take();
  // Whether a resize was read by Take since the last call; so call Take first.
  bool TakeResize();

 private:
  int fd_ = -1;
  sigset_t previousMask_;
  bool resized_ = false;
};

}  // namespace korvadel
