/*
 * Runs a program as a child over three pipes and gathers what it writes. One loop, Pump, feeds it
 * the waiting input and drains both its outputs until a condition holds, both outputs close or the
 * time runs out; the methods that send, wait and finish differ mainly in the condition they give
 * it. Finish comes last, since it closes the input, reads to the end and reaps the child.
 */
#include "program_runner.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace korvadel {

namespace {
// Generous beside what any run here takes on a machine busy with other work.
constexpr std::chrono::seconds kTimeOut{30};

void MakePipe(int fds[2]) {
  // Close-on-exec keeps the child from holding the write end of its own input, which would hide
  // the end of that input from it. The copies dup2 makes lack the flag and stay open.
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
}

// Leaves -1 behind, which makes a second close do nothing and tells Pump that the stream has
// ended.
void CloseFd(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

// The end of what a program wrote, for a test that gave up on it.
std::string WhatItWrote(const std::string& out) {
  if (out.empty()) return "it wrote nothing to standard output";
  return "its standard output ends in:\n" + out.substr(out.size() > 2000 ? out.size() - 2000 : 0);
}
}  // namespace

RunningProgram::RunningProgram(const std::string& path, const std::vector<std::string>& arguments,
                               const std::function<void()>& inChild)
    : name_(path) {
  for (const std::string& argument : arguments) name_ += " " + argument;
  int in[2], out[2], err[2];
  MakePipe(in);
  MakePipe(out);
  MakePipe(err);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(path.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_ = fork();
  if (pid_ == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    dup2(err[1], STDERR_FILENO);
    // The child starts with default signal handling whatever the test runner set.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // An ignored signal stays ignored across execv, and this process ignores SIGPIPE once it has
    // started a first child.
    signal(SIGPIPE, SIG_DFL);
    if (inChild) inChild();
    execv(path.c_str(), argv.data());
    // Reached only if execv failed; _exit skips the exit handlers and buffers copied from the test
    // process.
    _exit(127);
  }
  // While the parent held these write ends, its reads would never meet the end of the output.
  close(in[0]);
  close(out[1]);
  close(err[1]);
  input_ = in[1];
  output_ = out[0];
  error_ = err[0];
  // A blocking write of a long input could wait on a child that is itself waiting for its output
  // to be read.
  fcntl(input_, F_SETFL, O_NONBLOCK);
  signal(SIGPIPE, SIG_IGN);  // a child that stops reading must not end the test
}

RunningProgram::~RunningProgram() {
  CloseFd(input_);
  CloseFd(output_);
  CloseFd(error_);
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

template <typename Done>
bool RunningProgram::Pump(std::string_view what, Done done) {
  // One deadline for the whole call; output that arrives does not extend it.
  const auto deadline = std::chrono::steady_clock::now() + kTimeOut;
  while (!done()) {
    if (output_ < 0 && error_ < 0) return false;
    const auto left = deadline - std::chrono::steady_clock::now();
    const int wait =
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(left).count());
    if (wait <= 0) {
      ADD_FAILURE() << name_ << ": waited " << kTimeOut.count() << " s for " << what << "; "
                    << WhatItWrote(result_.out);
      return false;
    }
    // poll skips negative descriptors: closed outputs, and the input while nothing is to be sent,
    // which would otherwise be ready at once and spin the loop.
    pollfd fds[3] = {
        {output_, POLLIN, 0}, {error_, POLLIN, 0}, {toSend_.empty() ? -1 : input_, POLLOUT, 0}};
    if (poll(fds, 3, wait) < 0 && errno != EINTR) return false;
    char buffer[4096];
    std::string* sinks[2] = {&result_.out, &result_.err};
    int* sources[2] = {&output_, &error_};
    for (int i = 0; i < 2; ++i) {
      if (fds[i].revents == 0) continue;
      const ssize_t got = read(*sources[i], buffer, sizeof buffer);
      if (got > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(got));
      } else {
        CloseFd(*sources[i]);
      }
    }
    if (fds[2].revents != 0) {
      const ssize_t sent = write(input_, toSend_.data(), toSend_.size());
      if (sent > 0) {
        toSend_.erase(0, static_cast<std::size_t>(sent));
      } else if (errno != EAGAIN) {
        toSend_.clear();  // the child no longer reads
      }
    }
  }
  return true;
}

void RunningProgram::Send(std::string_view input) {
  toSend_ += input;
  Pump("it to read its input", [&] { return toSend_.empty(); });
}

void RunningProgram::CloseInput() {
  Pump("it to read its input", [&] { return toSend_.empty(); });
  CloseFd(input_);
}

// Searches everything written since the start, so text that came before the call is found at once.
bool RunningProgram::WaitForOutput(std::string_view text) {
  return Pump("\"" + std::string(text) + "\" on standard output",
              [&] { return result_.out.find(text) != std::string::npos; });
}

void RunningProgram::Signal(int signal) { kill(pid_, signal); }

ProgramResult RunningProgram::Finish() {
  CloseInput();
  // The condition never holds, so Pump returns false even on a normal end; an output still open
  // tells the two apart.
  if (!Pump("its end", [] { return false; }) && (output_ >= 0 || error_ >= 0)) {
    kill(pid_, SIGKILL);  // timed out
  }
  result_.exitCode = AwaitChild(pid_, name_ + ", whose output had closed");
  // The child is reaped, so the destructor must not signal or wait for a number that may be in use
  // again.
  pid_ = -1;
  return result_;
}

int AwaitChild(int pid, std::string_view what, int* status) {
  const auto deadline = std::chrono::steady_clock::now() + kTimeOut;
  int ended = 0;
  while (waitpid(pid, &ended, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= deadline) {
      ADD_FAILURE() << what << ": did not end within " << kTimeOut.count() << " s";
      kill(pid, SIGKILL);
      waitpid(pid, &ended, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (status != nullptr) *status = ended;
  // An exit with 3 gives 3; an end by SIGKILL gives -9.
  return WIFEXITED(ended) ? WEXITSTATUS(ended) : -WTERMSIG(ended);
}

ProgramResult RunProgram(const std::string& path, std::string_view input,
                         const std::vector<std::string>& arguments,
                         const std::function<void()>& inChild) {
  RunningProgram program(path, arguments, inChild);
  program.Send(input);
  return program.Finish();
}

// "a\n\nb" gives "a", "" and "b"; "a\n" gives just "a", and empty text no rows.
std::vector<std::string> Rows(const std::string& text) {
  std::vector<std::string> rows;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      rows.push_back(text.substr(start));
      break;
    }
    rows.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return rows;
}

}  // namespace korvadel
