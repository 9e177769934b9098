#pragma once

#include <termios.h>

#include <atomic>
#include <cstdint>

#include "ending_signals.h"

namespace korvadel {

// Standard input when it is a terminal. When standard output is the same terminal, the terminal's
// line mode shows each typed line, and the transcript leaves it out. When it is not, the
// transcript holds each typed line; behind a pipe a reader such as tee shows it once more: then
// the terminal's own echo and line mode are turned off for the run, so that the device
// echoes the line being typed itself, and the terminal's modes are given back on every way out
// (the end of the run, a stop, a signal whose default action ends the program). Signals stay on:
// Ctrl+C, Ctrl+\ and Ctrl+Z still send theirs.
class InputTerminal final : public TerminalUndo {
 public:
  enum class Echo {
    kNone,      // not a terminal, output to a file, or one the device cannot write to: as it is
    kLineMode,  // the terminal shows each typed line where the output goes too
    kByDevice,  // the device shows the line being typed, on EchoFd()
  };

  // An input that is not a terminal costs one check, as isatty would.
  InputTerminal(int inputFd, int outputFd);
  ~InputTerminal();
  InputTerminal(const InputTerminal&) = delete;
  InputTerminal& operator=(const InputTerminal&) = delete;

  Echo Echoes() const { return echo_; }
  // Where the device's echo goes: the terminal of standard input.
  int EchoFd() const { return echoFd_; }
  // Whether `byte` is the terminal's end-of-file key (Ctrl+D), which its line mode would have
  // turned into the end of the input at the start of a line.
  bool IsEndOfFileKey(std::uint8_t byte) const;
  // The terminal as it was, for a stop, and then taken again.
  void GiveBack() { Undo(); }
  void Take();
  // Gives the terminal its modes back, if taken; safe in a signal handler.
  void Undo() override;

 private:
  int inputFd_;
  Echo echo_ = Echo::kNone;
  int echoFd_ = -1;
  bool echoFdOpened_ = false;
  termios saved_{};
  termios unechoed_{};
  std::atomic<bool> taken_{false};
};

}  // namespace korvadel
