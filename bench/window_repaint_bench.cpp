// What a program's window repaints, under the X server of DISPLAY, whose pid is given: the area
// X damage events report for each caret blink while it waits for a key, and for each typed key
// (a character, then a Backspace, by turns, as xdotool types them), with the X server's CPU time
// per key beyond what xdotool's typing costs it alone. Figures only.
//   window_repaint_bench SERVER_PID KEYS CAPTION COMMAND... [-- CAPTION COMMAND...]
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "mapped_window.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kSettle = std::chrono::milliseconds(1500);
constexpr auto kIdle = std::chrono::seconds(3);
constexpr auto kAfterKeys = std::chrono::milliseconds(300);
// Damage reported closer together than this is one repaint.
constexpr auto kOneRepaint = std::chrono::milliseconds(30);

struct Program {
  std::string caption;
  std::vector<std::string> command;
};

pid_t Spawn(std::vector<std::string> command) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (std::string& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
    std::perror(argv[0]);
    std::exit(1);
  }
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// The server's user and system time so far, in seconds.
double ServerSeconds(pid_t server) {
  std::ifstream stat("/proc/" + std::to_string(server) + "/stat");
  std::string field;
  for (int i = 1; i < 14 && stat >> field; ++i) {
  }
  long user = 0, system = 0;
  stat >> user >> system;
  return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Damage areas as they come, each with the time it came.
struct Damage {
  Clock::time_point when;
  long pixels;
};

class DamageWatch {
 public:
  DamageWatch(Display* display, Window window) : display_(display) {
    int error;
    XDamageQueryExtension(display, &eventBase_, &error);
    Watch(window);
  }
  // Collects until `done` holds.
  template <typename Done>
  void Collect(Done done) {
    while (!done()) {
      while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type != eventBase_ + XDamageNotify) continue;
        const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
        damage_.push_back({Clock::now(), long{notify.area.width} * notify.area.height});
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
  // The window and every window in it: a toolkit may draw in a window of its own inside.
  void Watch(Window window) {
    XDamageCreate(display_, window, XDamageReportRawRectangles);
    Window root, parent, *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display_, window, &root, &parent, &children, &count) == 0) return;
    for (unsigned int i = 0; i < count; ++i) Watch(children[i]);
    if (children != nullptr) XFree(children);
  }

  Display* display_;
  int eventBase_ = 0;
  std::vector<Damage> damage_;
};

// The pixels of each repaint.
std::vector<long> Repaints(const std::vector<Damage>& damage) {
  std::vector<long> repaints;
  Clock::time_point last;
  for (const Damage& d : damage) {
    if (repaints.empty() || d.when - last > kOneRepaint) repaints.push_back(0);
    repaints.back() += d.pixels;
    last = d.when;
  }
  return repaints;
}

// The server's time for xdotool typing the keys, while `watch` collects what they repaint.
double TypingSeconds(pid_t server, int keys, DamageWatch* watch) {
  std::vector<std::string> typing = {"xdotool", "key", "--delay", "20"};
  for (int key = 0; key < keys; ++key) typing.push_back(key % 2 == 0 ? "x" : "BackSpace");
  const double before = ServerSeconds(server);
  const pid_t typist = Spawn(typing);
  const auto typed = [&] { return waitpid(typist, nullptr, WNOHANG) == typist; };
  if (watch != nullptr) {
    watch->Collect(typed);
    watch->CollectFor(kAfterKeys);
  } else {
    waitpid(typist, nullptr, 0);
  }
  return ServerSeconds(server) - before;
}

void Measure(Display* display, pid_t server, int keys, double typistSeconds, Program& program) {
  XSync(display, True);
  const pid_t pid = Spawn(program.command);
  const Window window = WaitForMappedWindow(display, program.caption, Clock::now());
  if (window == 0) {
    std::fprintf(stderr, "%s: no window captioned '%s'\n", program.command[0].c_str(),
                 program.caption.c_str());
    std::exit(1);
  }
  waitpid(Spawn({"xdotool", "windowfocus", "--sync", std::to_string(window)}), nullptr, 0);
  DamageWatch watch(display, window);
  watch.CollectFor(kSettle);
  watch.Take();
  XWindowAttributes attributes;
  XGetWindowAttributes(display, window, &attributes);
  const long area = long{attributes.width} * attributes.height;

  watch.CollectFor(kIdle);
  const std::vector<long> blinks = Repaints(watch.Take());
  long blinkPixels = 0;
  for (const long pixels : blinks) blinkPixels = std::max(blinkPixels, pixels);

  const double serverTime = TypingSeconds(server, keys, &watch) - typistSeconds;
  long keyPixels = 0;
  for (const Damage& d : watch.Take()) keyPixels += d.pixels;
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);

  std::printf("%s: window %d x %d = %ld px\n", program.command[0].c_str(), attributes.width,
              attributes.height, area);
  if (blinks.empty()) {
    std::printf(
        "  no caret blink in %lld s\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::seconds>(kIdle).count()));
  } else {
    std::printf("  a blink repaints at most %ld px (1/%.0f of the window), %zu blinks\n",
                blinkPixels, static_cast<double>(area) / std::max(1L, blinkPixels), blinks.size());
  }
  const double perKey = static_cast<double>(keyPixels) / keys;
  std::printf("  a key repaints %.0f px on average (1/%.0f of the window)\n", perKey,
              perKey > 0 ? area / perKey : 0.0);
  std::printf("  the X server spends %.3f ms a key beyond xdotool's own requests (%d keys)\n",
              serverTime * 1e3 / keys, keys);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() < 4) {
    std::fprintf(stderr, "usage: %s SERVER_PID KEYS CAPTION COMMAND... [-- CAPTION COMMAND...]\n",
                 argv[0]);
    return 2;
  }
  const pid_t server = std::atoi(arguments[0].c_str());
  const int keys = std::max(2, std::atoi(arguments[1].c_str()));
  std::vector<Program> programs;
  for (auto word = arguments.begin() + 2; word != arguments.end();) {
    const auto end = std::find(word, arguments.end(), "--");
    if (end - word < 2) {
      std::fprintf(stderr, "%s: a caption and a command each\n", argv[0]);
      return 2;
    }
    programs.push_back({*word, {word + 1, end}});
    word = end == arguments.end() ? end : end + 1;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
    return 1;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  // What typing costs the server with no window to take the keys.
  const double typistSeconds = TypingSeconds(server, keys, nullptr);
  std::printf("xdotool alone: the X server spends %.3f ms a key\n", typistSeconds * 1e3 / keys);
  for (Program& program : programs) Measure(display, server, keys, typistSeconds, program);
  XCloseDisplay(display);
  return 0;
}
