#include "text_agent.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace korvadel {

namespace {
constexpr int kRegisterTimeOutMs = 10'000;

// Returns once the agent has closed the notify pipe (it has registered, or it has ended), or a
// signal came.
void AwaitRegistration(int notified, int signals) {
  pollfd fds[] = {{notified, POLLIN, 0}, {signals, POLLIN, 0}};
  char ignored;
  while (poll(fds, signals >= 0 ? 2 : 1, kRegisterTimeOutMs) > 0 && fds[1].revents == 0 &&
         read(notified, &ignored, 1) > 0) {
  }
}

// Makes `group` the terminal's foreground. A process in the background may do so too, when it
// does not stop for it (SIGTTOU). Safe after fork.
void HandForeground(int terminal, pid_t group) {
  sigset_t stop, previous;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTTOU);
  sigprocmask(SIG_BLOCK, &stop, &previous);
  tcsetpgrp(terminal, group);
  sigprocmask(SIG_SETMASK, &previous, nullptr);
}
}  // namespace

TextAgent::TextAgent(int terminal, int signals, const char* agent) : terminal_(terminal) {
  if (access(agent, X_OK) != 0 || tcgetpgrp(terminal_) != getpgrp()) return;
  int notify[2];
  if (pipe2(notify, O_CLOEXEC) != 0) return;
  // Everything the child needs is made before fork: it only takes its group and the terminal,
  // sets up its descriptor and execs.
  // No --fallback: polkit sets a fallback agent aside for a process outside a login session.
  const std::string notifyFd = std::to_string(notify[1]);
  const std::string process = std::to_string(getpid());
  const char* const argv[] = {agent,       "--notify-fd",   notifyFd.c_str(),
                              "--process", process.c_str(), nullptr};
  pid_ = fork();
  if (pid_ == 0) {
    setpgid(0, 0);
    HandForeground(terminal_, getpid());
    fcntl(notify[1], F_SETFD, 0);  // the one descriptor the agent inherits
    execv(agent, const_cast<char* const*>(argv));
    _exit(127);
  }
  close(notify[1]);
  if (pid_ > 0) {
    // Both sides set the group and the foreground, so that they are in place whichever runs
    // first: the agent never touches the terminal from the background.
    setpgid(pid_, pid_);
    HandForeground(terminal_, pid_);
    AwaitRegistration(notify[0], signals);
  }
  close(notify[0]);
}

TextAgent::~TextAgent() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  kill(pid_, SIGCONT);  // an agent stopped by Ctrl+Z hears SIGTERM only when it runs
  while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
  }
  HandForeground(terminal_, getpgrp());
}

}  // namespace korvadel
