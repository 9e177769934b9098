#pragma once

namespace korvadel {

// What a device changed in the user's terminal, given back on demand. Undo runs in a signal
// handler too: it may use only what is safe there.
class TerminalUndo {
 public:
  virtual void Undo() = 0;

 protected:
  ~TerminalUndo() = default;
};

// Until ReleaseEndingSignals, a signal whose default action ends the program (a crash, SIGQUIT,
// SIGUSR1, SIGALRM, SIGPIPE, ..., the real-time signals) first calls `undo.Undo()`, then takes
// its course as it would have, so that the shell sees it. The signals the console takes as
// inputs (SIGINT, SIGHUP, SIGTERM) are not among them, and SIGKILL cannot be. A signal ignored
// when the program started stays ignored. One at a time. Every device that changes the
// terminal catches this one set.
void CatchEndingSignals(TerminalUndo& undo);
void ReleaseEndingSignals();

}  // namespace korvadel
