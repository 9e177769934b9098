#include "ending_signals.h"

#include <signal.h>

#include <atomic>
#include <iterator>

namespace korvadel {

namespace {
constexpr int kEndingSignals[] = {SIGSEGV, SIGBUS,  SIGFPE,  SIGILL,    SIGABRT,   SIGQUIT, SIGSYS,
                                  SIGTRAP, SIGUSR1, SIGUSR2, SIGALRM,   SIGVTALRM, SIGPROF, SIGXCPU,
                                  SIGXFSZ, SIGPWR,  SIGIO,   SIGSTKFLT, SIGPIPE};
struct sigaction previousActions[std::size(kEndingSignals)];
bool caught[std::size(kEndingSignals)];
std::atomic<TerminalUndo*> activeUndo{nullptr};

void OnEndingSignal(int signal) {
  if (TerminalUndo* undo = activeUndo.load()) undo->Undo();
  // The signal then does what it would have done: the previous handler, or the default action.
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
    if (kEndingSignals[i] == signal) sigaction(signal, &previousActions[i], nullptr);
  }
  raise(signal);
}
}  // namespace

void CatchEndingSignals(TerminalUndo& undo) {
  activeUndo = &undo;
  struct sigaction action = {};
  action.sa_handler = OnEndingSignal;
  sigfillset(&action.sa_mask);
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
    sigaction(kEndingSignals[i], nullptr, &previousActions[i]);
    caught[i] = previousActions[i].sa_handler != SIG_IGN &&
                sigaction(kEndingSignals[i], &action, nullptr) == 0;
  }
}

void ReleaseEndingSignals() {
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
    if (caught[i]) sigaction(kEndingSignals[i], &previousActions[i], nullptr);
  }
  activeUndo = nullptr;
}

}  // namespace korvadel
