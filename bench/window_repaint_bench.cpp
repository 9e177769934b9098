// What programs' windows repaint, under the X server of DISPLAY, whose pid is given: the area X
// damage events report for each caret blink while a program waits for a key, and for each typed
// key (a character, then a Backspace, by turns, as xdotool types them), with the X server's CPU
// time a key beyond what the same typing costs it with no window to take the keys. The windows
// are open side by side and take their turns at the keys, round after round, so that each sees
// the same machine; the figures are the medians of the rounds. Figures only.
//   window_repaint_bench SERVER_PID CAPTION COMMAND... [-- CAPTION COMMAND...]
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "mapped_window.h"
#include "quiet_spawn.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRounds = 7;
constexpr int kKeysARound = 200;
constexpr auto kSettle = std::chrono::milliseconds(1500);
constexpr auto kIdle = std::chrono::seconds(3);
constexpr auto kAfterKeys = std::chrono::milliseconds(300);
// Damage reported closer together than this is one repaint.
constexpr auto kOneRepaint = std::chrono::milliseconds(30);
constexpr std::size_t kNoWindow = ~std::size_t{0};

struct Program {
  std::string caption;
  std::vector<std::string> command;
  pid_t pid = -1;
  Window window = 0;
  long area = 0;
  std::vector<double> keyPixels;   // a key's, on average, each round
  std::vector<double> keySeconds;  // the server's a key, each round
};

// The server's time on a CPU so far, in seconds, to the nanosecond (the scheduler's count rather
// than the 10 ms ticks of its user and system time).
double ServerSeconds(pid_t server) {
  std::ifstream schedstat("/proc/" + std::to_string(server) + "/schedstat");
  double nanoseconds = 0;
  schedstat >> nanoseconds;
  return nanoseconds * 1e-9;
}

// The damage X reports in the windows, each area with the window it is in and when it came.
class DamageWatch {
 public:
  struct Damage {
    std::size_t window;
    Clock::time_point when;
    long pixels;
  };

  explicit DamageWatch(Display* display) : display_(display) {
    int error;
    XDamageQueryExtension(display, &eventBase_, &error);
  }
  // The window and every window in it, as window number `index`: a toolkit may draw in a window
  // of its own inside.
  void Watch(Window window, std::size_t index) {
    XDamageCreate(display_, window, XDamageReportRawRectangles);
    windows_[window] = index;
    Window root, parent, *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display_, window, &root, &parent, &children, &count) == 0) return;
    for (unsigned int i = 0; i < count; ++i) Watch(children[i], index);
    if (children != nullptr) XFree(children);
  }
  template <typename Done>
  void Collect(Done done) {
    while (!done()) {
      while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type != eventBase_ + XDamageNotify) continue;
        const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
        const auto window = windows_.find(notify.drawable);
        damage_.push_back({window == windows_.end() ? kNoWindow : window->second, Clock::now(),
                           long{notify.area.width} * notify.area.height});
      }
      pollfd connection = {ConnectionNumber(display_), POLLIN, 0};
      poll(&connection, 1, 5);
    }
  }
  void CollectFor(Clock::duration duration) {
    const auto until = Clock::now() + duration;
    Collect([&] { return Clock::now() >= until; });
  }
  std::vector<Damage> Take() { return std::move(damage_); }

 private:
  Display* display_;
  int eventBase_ = 0;
  std::map<Window, std::size_t> windows_;
  std::vector<Damage> damage_;
};

void Focus(Display* display, Window window) {
  if (window == 0) {
    XSetInputFocus(display, None, RevertToNone, CurrentTime);  // the keys go nowhere
    XSync(display, False);
  } else {
    waitpid(QuietSpawn({"xdotool", "windowfocus", "--sync", std::to_string(window)}), nullptr, 0);
  }
}

// The server's time for xdotool typing a round of keys, while `watch` collects what they repaint.
double TypingSeconds(pid_t server, DamageWatch& watch) {
  std::vector<std::string> typing = {"xdotool", "key", "--delay", "10"};
  for (int key = 0; key < kKeysARound; ++key) typing.push_back(key % 2 == 0 ? "x" : "BackSpace");
  const double before = ServerSeconds(server);
  const pid_t typist = QuietSpawn(typing);
  watch.Collect([&] { return waitpid(typist, nullptr, WNOHANG) == typist; });
  watch.CollectFor(kAfterKeys);
  return ServerSeconds(server) - before;
}

// The largest repaint of each window's blinks while it has the focus and waits.
void ReportBlinks(Display* display, DamageWatch& watch, std::vector<Program>& programs) {
  for (std::size_t p = 0; p < programs.size(); ++p) {
    Program& program = programs[p];
    Focus(display, program.window);
    watch.CollectFor(kSettle);
    watch.Take();
    watch.CollectFor(kIdle);
    std::vector<long> repaints;
    Clock::time_point last;
    for (const auto& damage : watch.Take()) {
      if (damage.window != p) continue;
      if (repaints.empty() || damage.when - last > kOneRepaint) repaints.push_back(0);
      repaints.back() += damage.pixels;
      last = damage.when;
    }
    std::printf("%s: window of %ld px\n", program.command[0].c_str(), program.area);
    if (repaints.empty()) {
      std::printf(
          "  no caret blink in %lld s\n",
          static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(kIdle).count()));
      continue;
    }
    const long largest = *std::max_element(repaints.begin(), repaints.end());
    std::printf("  a blink repaints at most %ld px (1/%.0f of the window), %zu blinks\n", largest,
                static_cast<double>(program.area) / std::max(1L, largest), repaints.size());
  }
}

void TypeRounds(Display* display, pid_t server, DamageWatch& watch,
                std::vector<Program>& programs) {
  std::vector<double> alone;
  for (int round = 0; round < kRounds; ++round) {
    Focus(display, 0);
    const double baseline = TypingSeconds(server, watch);
    alone.push_back(baseline / kKeysARound);
    for (std::size_t p = 0; p < programs.size(); ++p) {
      Program& program = programs[p];
      Focus(display, program.window);
      watch.CollectFor(kAfterKeys);
      watch.Take();
      program.keySeconds.push_back((TypingSeconds(server, watch) - baseline) / kKeysARound);
      long pixels = 0;
      for (const auto& damage : watch.Take()) {
        if (damage.window == p) pixels += damage.pixels;
      }
      program.keyPixels.push_back(static_cast<double>(pixels) / kKeysARound);
    }
  }
  std::printf("%d rounds of %d keys; xdotool's typing alone costs the X server %.3f ms a key\n",
              kRounds, kKeysARound, Median(alone) * 1e3);
  for (Program& program : programs) {
    const double pixels = Median(program.keyPixels);
    std::printf(
        "%s: a key repaints %.0f px on average (1/%.0f of the window); the X server\n"
        "  spends %.3f ms a key more than for xdotool's typing alone\n",
        program.command[0].c_str(), pixels, pixels > 0 ? program.area / pixels : 0.0,
        Median(program.keySeconds) * 1e3);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() < 3) {
    std::fprintf(stderr, "usage: %s SERVER_PID CAPTION COMMAND... [-- CAPTION COMMAND...]\n",
                 argv[0]);
    return 2;
  }
  const pid_t server = std::atoi(arguments[0].c_str());
  std::vector<Program> programs;
  for (auto word = arguments.begin() + 1; word != arguments.end();) {
    const auto end = std::find(word, arguments.end(), "--");
    if (end - word < 2) {
      std::fprintf(stderr, "%s: a caption and a command each\n", argv[0]);
      return 2;
    }
    Program program;
    program.caption = *word;
    program.command.assign(word + 1, end);
    programs.push_back(program);
    word = end == arguments.end() ? end : end + 1;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
    return 1;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  DamageWatch watch(display);
  int left = 0;  // side by side: a window under another draws nothing
  for (std::size_t p = 0; p < programs.size(); ++p) {
    Program& program = programs[p];
    program.pid = QuietSpawn(program.command);
    program.window = WaitForMappedWindow(display, program.caption, Clock::now());
    if (program.window == 0) {
      std::fprintf(stderr, "%s: no window captioned '%s'\n", program.command[0].c_str(),
                   program.caption.c_str());
      return 1;
    }
    XWindowAttributes attributes;
    XGetWindowAttributes(display, program.window, &attributes);
    program.area = long{attributes.width} * attributes.height;
    XMoveWindow(display, program.window, left, 0);
    left += attributes.width;
    watch.Watch(program.window, p);
  }
  ReportBlinks(display, watch, programs);
  TypeRounds(display, server, watch, programs);
  for (const Program& program : programs) {
    kill(program.pid, SIGTERM);
    waitpid(program.pid, nullptr, 0);
  }
  XCloseDisplay(display);
  return 0;
}
