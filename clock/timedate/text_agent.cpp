#include "text_agent.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace korvadel {

namespace {
constexpr char kAgentPath[] = "/usr/bin/pkttyagent";
constexpr int kRegisterTimeOutMs = 10'000;

// Returns once the agent has closed the notify pipe: it has registered, or it has ended.
void AwaitRegistration(int notified) {
  pollfd wait = {notified, POLLIN, 0};
  char ignored;
  while (poll(&wait, 1, kRegisterTimeOutMs) > 0 && read(notified, &ignored, 1) > 0) {
  }
}
}  // namespace

TextAgent::TextAgent() {
  if (access(kAgentPath, X_OK) != 0) return;
  int notify[2];
  if (pipe2(notify, O_CLOEXEC) != 0) return;
  // Everything the child needs is made before fork: it only sets up its descriptor and execs.
  const std::string notifyFd = std::to_string(notify[1]);
  const std::string process = std::to_string(getpid());
  const char* const argv[] = {kAgentPath,      "--notify-fd", notifyFd.c_str(), "--process",
                              process.c_str(), "--fallback",  nullptr};
  pid_ = fork();
  if (pid_ == 0) {
    fcntl(notify[1], F_SETFD, 0);  // the one descriptor the agent inherits
    execv(kAgentPath, const_cast<char* const*>(argv));
    _exit(127);
  }
  close(notify[1]);
  if (pid_ > 0) AwaitRegistration(notify[0]);
  close(notify[0]);
}

TextAgent::~TextAgent() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

}  // namespace korvadel
