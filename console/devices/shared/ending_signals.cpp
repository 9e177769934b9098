#include "ending_signals.h"

#include <signal.h>

#include <atomic>
#include <iterator>
#include <vector>

namespace korvadel {

namespace {
// Every signal whose default action ends the process, but for the console's own inputs (SIGINT,
// SIGHUP, SIGTERM) and SIGKILL; the real-time signals follow, from SIGRTMIN to SIGRTMAX, which
// the C library counts at run time.
constexpr int kEndingSignals[] = {SIGSEGV, SIGBUS,  SIGFPE,  SIGILL,    SIGABRT,   SIGQUIT, SIGSYS,
                                  SIGTRAP, SIGUSR1, SIGUSR2, SIGALRM,   SIGVTALRM, SIGPROF, SIGXCPU,
                                  SIGXFSZ, SIGPWR,  SIGIO,   SIGSTKFLT, SIGPIPE};
struct sigaction previousActions[NSIG];  // by the signal's number
bool caught[NSIG];
std::atomic<TerminalUndo*> activeUndo{nullptr};

void OnEndingSignal(int signal) {
  if (TerminalUndo* undo = activeUndo.load()) undo->Undo();
  // The signal then does what it would have done: the previous handler, or the default action.
  sigaction(signal, &previousActions[signal], nullptr);
  raise(signal);
}

std::vector<int> EndingSignals() {
  std::vector<int> signals(std::begin(kEndingSignals), std::end(kEndingSignals));
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) signals.push_back(signal);
  return signals;
}
}  // namespace

void CatchEndingSignals(TerminalUndo& undo) {
  activeUndo = &undo;
  struct sigaction action = {};
  action.sa_handler = OnEndingSignal;
  sigfillset(&action.sa_mask);
  for (const int signal : EndingSignals()) {
    sigaction(signal, nullptr, &previousActions[signal]);
    caught[signal] =
        previousActions[signal].sa_handler != SIG_IGN && sigaction(signal, &action, nullptr) == 0;
  }
}

void ReleaseEndingSignals() {
  for (const int signal : EndingSignals()) {
    if (caught[signal]) sigaction(signal, &previousActions[signal], nullptr);
    caught[signal] = false;
  }
  activeUndo = nullptr;
}

}  // namespace korvadel
