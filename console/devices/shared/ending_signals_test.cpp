#include "ending_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include "program_runner.h"

namespace korvadel {
namespace {

struct NotingUndo final : TerminalUndo {
  int fd;
  explicit NotingUndo(int fd) : fd(fd) {}
  void Undo() override { (void)!write(fd, "u", 1); }
};

struct Ending {
  bool bySignal;  // the child ended by the signal it raised
  bool undone;    // and gave the terminal back before
};

// Raises `signal` in a child whose action for it is the default, caught first when `caught`.
Ending RaiseInChild(int signal, bool caught) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    ::signal(signal, SIG_DFL);
    sigset_t all;
    sigfillset(&all);
    sigprocmask(SIG_UNBLOCK, &all, nullptr);
    NotingUndo undo(fds[1]);
    if (caught) CatchEndingSignals(undo);
    raise(signal);
    _exit(0);
  }
  close(fds[1]);
  int status = 0;
  AwaitChild(child, "the child that raised its signal", &status);
  char note = 0;
  const bool undone = read(fds[0], &note, 1) == 1;
  close(fds[0]);
  return {WIFSIGNALED(status) && WTERMSIG(status) == signal, undone};
}

// Told apart from the list the devices keep: every signal whose default action ends the
// process, the real-time ones included, gives the terminal back first and still ends it.
TEST(EndingSignalsTest, EverySignalThatEndsTheProgramGivesTheTerminalBackFirst) {
  for (int signal = 1; signal <= SIGRTMAX; ++signal) {
    // The console's own inputs; the signals that stop; those the C library keeps for threads.
    if (signal == SIGINT || signal == SIGHUP || signal == SIGTERM || signal == SIGKILL ||
        signal == SIGSTOP || signal == SIGTSTP || signal == SIGTTIN || signal == SIGTTOU ||
        (signal > SIGSYS && signal < SIGRTMIN)) {
      continue;
    }
    SCOPED_TRACE(strsignal(signal));
    if (!RaiseInChild(signal, false).bySignal) continue;  // ignored by default
    const Ending ending = RaiseInChild(signal, true);
    EXPECT_TRUE(ending.undone);
    EXPECT_TRUE(ending.bySignal);
  }
}

}  // namespace
}  // namespace korvadel
