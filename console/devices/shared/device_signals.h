#pragma once

#include <signal.h>

#include <optional>

#include "console_device.h"

namespace korvadel {

// SIGINT as a break key, SIGHUP and SIGTERM as the window being closed. A handler only notes the
// signal and wakes the wait through a descriptor, so a signal takes effect when a device asks:
// while the console waits and after each output, never in the middle of a statement. Asking
// costs no system call unless a signal came, and the descriptors are made when first asked for:
// a dialogue that never waits (its keys in a file) never makes them. A signal ignored when the
// program started stays ignored. A device that changes the terminal's modes also takes SIGTSTP (a
// stop) this way, and the terminal device SIGWINCH (a resize) and SIGCONT (a continue after a stop
// it never saw, SIGSTOP) too.
//
// The handler does not restart an interrupted system call, so a write that blocks ends early
// when a signal comes. One instance at a time.
class DeviceSignals {
 public:
  // Each watches what the one before it does, and more.
  enum class Watch { kConsole, kConsoleAndStops, kTerminal };

  explicit DeviceSignals(Watch watch = Watch::kConsole);
  ~DeviceSignals();
  DeviceSignals(const DeviceSignals&) = delete;
  DeviceSignals& operator=(const DeviceSignals&) = delete;

  // Readable when a signal came, for poll().
  int Descriptor() const {
    MakeCounters();
    return wakeFd_;
  }
  // Readable when a break or a close came, until Take gives it: for a wait outside the console,
  // which a resize or a continue must not end.
  int EndingDescriptor() const {
    MakeCounters();
    return endingFd_;
  }
  // Whether a signal came that Take has not given yet; costs no system call. A wait that a byte
  // ended asks it before reading: the handler runs after poll has looked at its descriptors.
  bool Arrived() const;
  // Call when Descriptor() was found readable: empties it.
  void Woken();
  // The input of a signal that came, if any; never blocks.
  std::optional<ConsoleInput> Take();
  // Whether a resize, a stop or a continue came since the last call; so call Take first.
  bool TakeResize() { return TakeNoted(kResizeBit); }
  bool TakeStop() { return TakeNoted(kStopBit); }
  bool TakeContinue() { return TakeNoted(kContinueBit); }
  // Stops the program as SIGTSTP would have; returns when it is continued, the continue taken.
  void StopAsAsked();

 private:
  static constexpr unsigned kBreakBit = 1, kCloseBit = 2, kResizeBit = 4, kStopBit = 8,
                            kContinueBit = 16;

  void MakeCounters() const;
  void Collect();
  bool TakeNoted(unsigned bit);

  mutable bool countersMade_ = false;
  mutable int wakeFd_ = -1;
  mutable int endingFd_ = -1;
  unsigned noted_ = 0;  // taken from the handler, not yet from the device
};

}  // namespace korvadel
