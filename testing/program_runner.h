#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korvadel {

struct ProgramResult {
  std::string out;
  std::string err;
  int exitCode = -1;  // -N when killed by signal N
};

// A built program run as a child with its standard input, output and error on pipes, for tests
// that drive a whole program. Each wait has a bound of its own; when it runs out, the test fails
// naming the program and what was waited for, and a child that hangs is killed.
class RunningProgram {
 public:
  // `inChild` runs in the child just before the program starts, to change what it starts with:
  // a descriptor closed or elsewhere, a signal ignored.
  explicit RunningProgram(const std::string& path, const std::vector<std::string>& arguments = {},
                          const std::function<void()>& inChild = {});
  ~RunningProgram();
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  void Send(std::string_view input);
  void CloseInput();
  // Reads output until standard output holds `text`; false on time-out or exit.
  bool WaitForOutput(std::string_view text);
  void Signal(int signal);
  int Pid() const { return pid_; }
  // Closes standard input, waits for the exit and gives everything the program wrote.
  ProgramResult Finish();

 private:
  // Moves bytes until `done` holds or the pipes close; false on time-out, which fails the test
  // with `what` the wait was for.
  template <typename Done>
  bool Pump(std::string_view what, Done done);

  int pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  int error_ = -1;
  std::string toSend_;
  ProgramResult result_;
  std::string name_;
};

// Waits for the child `pid` to end, within the runner's bound; a child still running then fails
// the test, saying it was `what`, and is killed. Its exit code, or -N when signal N ended it;
// the raw status in `status` when asked for.
int AwaitChild(int pid, std::string_view what, int* status = nullptr);

// Runs a program to its end with `input` on standard input.
ProgramResult RunProgram(const std::string& path, std::string_view input,
                         const std::vector<std::string>& arguments = {},
                         const std::function<void()>& inChild = {});

// Splits text into its rows; every row must end in "\n" (a last unfinished row is kept as is).
std::vector<std::string> Rows(const std::string& text);

}  // namespace korvadel
