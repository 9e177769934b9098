// Times from exec to a program's window mapped with its caption, and to its first paint (the
// window showing more than one colour: something drawn on its background), under the X server of
// DISPLAY, with the memory the program holds once painted. The programs take turns, run after
// run, so that all see the same machine; the figures are the medians, and the median of each
// program's mapped time over the last one's run by run.
//   window_start_bench RUNS CAPTION COMMAND... [-- CAPTION COMMAND...]...
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "mapped_window.h"
#include "quiet_spawn.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPaintTimeOut = std::chrono::seconds(10);

struct Program {
  std::string caption;
  std::vector<std::string> command;
  std::vector<double> mapped;    // seconds from exec
  std::vector<double> painted;   // seconds from exec
  std::vector<double> resident;  // MiB once painted
  std::vector<double> peak;      // MiB, the most it held up to then
};

// A field of /proc/PID/status in MiB (its figures are kB).
double StatusMiB(pid_t pid, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(field + ":", 0) == 0) return std::atof(line.c_str() + field.size() + 1) / 1024;
  }
  return 0;
}

bool ShowsADrawing(Display* display, Window window) {
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, window, &attributes) == 0) return false;
  XImage* image =
      XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  const unsigned long first = XGetPixel(image, 0, 0);
  bool drawn = false;
  for (int y = 0; y < attributes.height && !drawn; ++y) {
    for (int x = 0; x < attributes.width && !drawn; ++x) drawn = XGetPixel(image, x, y) != first;
  }
  XDestroyImage(image);
  return drawn;
}

// Waits for the window's first drawing: each damage it reports is a time to look.
bool WaitForPaint(Display* display, Window window, int damageEvents) {
  const Damage damage = XDamageCreate(display, window, XDamageReportNonEmpty);
  const Clock::time_point until = Clock::now() + kPaintTimeOut;
  bool painted = ShowsADrawing(display, window);
  while (!painted && Clock::now() < until) {
    bool damaged = false;
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      damaged = damaged || event.type == damageEvents + XDamageNotify;
    }
    if (damaged) {
      XDamageSubtract(display, damage, None, None);
      painted = ShowsADrawing(display, window);
    } else {
      pollfd connection = {ConnectionNumber(display), POLLIN, 0};
      poll(&connection, 1, 50);
    }
  }
  // Now, while the window lives: its end would free the damage, and a later destroy fail.
  XDamageDestroy(display, damage);
  XSync(display, False);
  return painted;
}

void RunOnce(Display* display, int damageEvents, Program& program) {
  XSync(display, True);  // no events of an earlier run
  const Clock::time_point start = Clock::now();
  const pid_t pid = QuietSpawn(program.command);
  const Window window = WaitForMappedWindow(display, program.caption, start);
  const Clock::time_point mapped = Clock::now();
  const bool painted = window != 0 && WaitForPaint(display, window, damageEvents);
  const Clock::time_point paint = Clock::now();
  const double resident = StatusMiB(pid, "VmRSS");
  const double peak = StatusMiB(pid, "VmHWM");
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  if (!painted) {
    std::fprintf(stderr, "%s: no window captioned '%s' painted\n", program.command[0].c_str(),
                 program.caption.c_str());
    std::exit(1);
  }
  program.mapped.push_back(std::chrono::duration<double>(mapped - start).count());
  program.painted.push_back(std::chrono::duration<double>(paint - start).count());
  program.resident.push_back(resident);
  program.peak.push_back(peak);
}

std::vector<Program> ProgramsFrom(const std::vector<std::string>& arguments) {
  std::vector<Program> programs(1);
  for (const std::string& word : arguments) {
    if (word == "--") {
      programs.emplace_back();
    } else if (programs.back().caption.empty()) {
      programs.back().caption = word;
    } else {
      programs.back().command.push_back(word);
    }
  }
  return programs;
}

// The command with each word's folders left out.
std::string Named(const Program& program) {
  std::string name;
  for (const std::string& word : program.command) {
    if (!name.empty()) name += ' ';
    name += word.substr(word.rfind('/') + 1);
  }
  return name;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<Program> programs = ProgramsFrom({argv + std::min(argc, 2), argv + argc});
  const bool complete = std::all_of(programs.begin(), programs.end(),
                                    [](const Program& p) { return !p.command.empty(); });
  if (argc < 4 || !complete) {
    std::fprintf(stderr, "usage: %s RUNS CAPTION COMMAND... [-- CAPTION COMMAND...]...\n", argv[0]);
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  Display* display = XOpenDisplay(nullptr);
  int damageEvents = 0;
  int damageErrors = 0;
  int major = 1;
  int minor = 1;
  if (display == nullptr || !XDamageQueryExtension(display, &damageEvents, &damageErrors) ||
      !XDamageQueryVersion(display, &major, &minor)) {
    std::fprintf(stderr, "%s: cannot open the display, or it has no DAMAGE\n", argv[0]);
    return 1;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

  for (int i = 0; i < runs; ++i) {
    for (Program& program : programs) RunOnce(display, damageEvents, program);
  }
  const std::string heading = "median of " + std::to_string(runs) + " runs";
  std::printf("%-44s %9s %9s %11s %9s\n", heading.c_str(), "mapped", "painted", "resident", "peak");
  for (const Program& program : programs) {
    std::printf("%-44s %6.1f ms %6.1f ms %7.1f MiB %5.1f MiB\n", Named(program).c_str(),
                Median(program.mapped) * 1e3, Median(program.painted) * 1e3,
                Median(program.resident), Median(program.peak));
  }
  // Each run's mapped time over the last program's in the same round: the machine's load
  // changes between rounds far more than within one.
  const Program& last = programs.back();
  for (std::size_t p = 0; p + 1 < programs.size(); ++p) {
    std::vector<double> ratios;
    for (std::size_t run = 0; run < last.mapped.size(); ++run) {
      ratios.push_back(programs[p].mapped[run] / last.mapped[run]);
    }
    std::printf("%s mapped against %s: median ratio %.2f\n", Named(programs[p]).c_str(),
                Named(last).c_str(), Median(ratios));
  }
  XCloseDisplay(display);
  return 0;
}
