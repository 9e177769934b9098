// Times from exec to a program's window mapped with its caption, under the X server of DISPLAY,
// alternating two programs so that both see the same machine, and reports the medians.
//   window_start_bench RUNS CAPTION COMMAND... -- CAPTION COMMAND...
#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "mapped_window.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Program {
  std::string caption;
  std::vector<std::string> command;
};

double RunOnce(Display* display, Program& program) {
  XSync(display, True);  // no events of an earlier run
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (std::string& word : program.command) argv.push_back(word.data());
  argv.push_back(nullptr);

  const Clock::time_point start = Clock::now();
  pid_t pid;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
    std::perror(argv[0]);
    std::exit(1);
  }
  const bool mapped = WaitForMappedWindow(display, program.caption, start) != 0;
  const std::chrono::duration<double> elapsed = Clock::now() - start;
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  posix_spawn_file_actions_destroy(&actions);
  if (!mapped) {
    std::fprintf(stderr, "%s: no window captioned '%s'\n", argv[0], program.caption.c_str());
    std::exit(1);
  }
  return elapsed.count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const auto separator = std::find(arguments.begin(), arguments.end(), "--");
  if (arguments.size() < 5 || separator - arguments.begin() < 3 ||
      arguments.end() - separator < 3) {
    std::fprintf(stderr, "usage: %s RUNS CAPTION COMMAND... -- CAPTION COMMAND...\n", argv[0]);
    return 2;
  }
  const int runs = std::atoi(arguments[0].c_str());
  Program programs[2] = {
      {arguments[1], {arguments.begin() + 2, separator}},
      {*(separator + 1), {separator + 2, arguments.end()}},
  };
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
    return 1;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

  std::vector<double> times[2], ratios;
  for (int i = 0; i < runs; ++i) {
    for (int p = 0; p < 2; ++p) times[p].push_back(RunOnce(display, programs[p]));
    ratios.push_back(times[0].back() / times[1].back());
  }
  for (int p = 0; p < 2; ++p) {
    std::printf("%-28s median %6.1f ms to its window\n", programs[p].command[0].c_str(),
                Median(times[p]) * 1e3);
  }
  std::printf("median ratio %.2f over %d runs\n", Median(ratios), runs);
  XCloseDisplay(display);
  return 0;
}
