/*
 * Gives a test an X display of its own on an Xvfb server, and acts there as the user, the window
 * manager and other clients would. The constructor starts the server, points DISPLAY at it for the
 * programs the test starts later, and opens a connection; the destructor closes the connection
 * before it ends the server. Window searches, keys and mouse go through xdotool and selections
 * through xclip, while attributes, properties, sent events, damage and pixels use the Xlib
 * connection.
 */
#include "window_test_display.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

#include "program_runner.h"
#include "window_colours.h"

namespace korvadel {

namespace {
constexpr int kServerStartMilliseconds = 15000;

// A window may go away between two requests; that is for the test to see, not a reason to end.
int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

// Starts Xvfb on the first free display number and gives that number, or -1.
int StartServer(pid_t& server, int dpi) {
  // The screen grows with the resolution and so keeps its size in inches: 1280 x 1024 at 96 dpi,
  // 1920 x 1536 at 144.
  const std::string screen =
      std::to_string(1280 * dpi / 96) + "x" + std::to_string(1024 * dpi / 96) + "x24";
  const std::string resolution = std::to_string(dpi);
  int fds[2];
  // Close-on-exec keeps the pipe's ends out of other programs the test starts; one that held the
  // write end would hide the server's end from the reader.
  if (pipe2(fds, O_CLOEXEC) != 0) return -1;
  server = fork();
  if (server == 0) {
    // A duplicate made by dup2 does not carry close-on-exec, so the server still has descriptor 3
    // after execl and can write its display number there.
    dup2(fds[1], 3);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    // The signal mask is inherited through fork and execl. With SIGTERM blocked the server would
    // not end when the destructor asks it to.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    execl(XVFB_PATH, XVFB_PATH, "-displayfd", "3", "-screen", "0", screen.c_str(), "-dpi",
          resolution.c_str(), "-nolisten", "tcp", static_cast<char*>(nullptr));
    // _exit skips the exit handlers and stream buffers copied from the test process, which are the
    // parent's to run and flush.
    _exit(127);
  }
  // With its own copy of the write end open, the parent would never see the pipe close and would
  // sit out the whole time-out when the server fails to start.
  close(fds[1]);
  std::string number;
  pollfd fd = {fds[0], POLLIN, 0};
  char c;
  // The server writes its number and a newline when it is ready, so "97\n" gives 97. The loop also
  // ends when the pipe closes or a wait for the next byte times out; with nothing read the result
  // is -1.
  while (poll(&fd, 1, kServerStartMilliseconds) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') {
    number.push_back(c);
  }
  close(fds[0]);
  return number.empty() ? -1 : std::atoi(number.c_str());
}

// xdotool searches by regular expression. Special characters are escaped and both ends anchored,
// so a.b becomes ^a\.b$ and does not match a longer caption that contains it.
std::string RegexQuoted(const std::string& text) {
  std::string quoted = "^";
  for (const char c : text) {
    if (std::string_view(".[]()*+?{}|^$\\").find(c) != std::string_view::npos) quoted += '\\';
    quoted += c;
  }
  return quoted + "$";
}

// Shifts the masked bits down by the mask's trailing zeros: pixel 0x123456 with mask 0xFF0000
// gives 0x12. The mask must not be zero, for which the count of trailing zeros is undefined.
int Component(unsigned long pixel, unsigned long mask) {
  return static_cast<int>((pixel & mask) >> __builtin_ctzl(mask));
}
}  // namespace

TestDisplay::TestDisplay(int dpi) {
  const int number = StartServer(server_, dpi);
  if (number < 0) return;
  // The value is copied before setenv, which may invalidate the pointer getenv gave.
  if (const char* previous = std::getenv("DISPLAY")) previousDisplay_ = previous;
  std::string name = ":";
  name += std::to_string(number);
  setenv("DISPLAY", name.c_str(), 1);
  XSetErrorHandler(IgnoreXErrors);
  connection_ = XOpenDisplay(name.c_str());
}

TestDisplay::~TestDisplay() {
  // This has to come first: Xlib ends the whole process by default when it finds its server gone.
  if (connection_ != nullptr) XCloseDisplay(connection_);
  if (server_ > 0) {
    kill(server_, SIGTERM);
    // An X server that does not end on SIGTERM is ended for good.
    if (!PollUntil([&] { return waitpid(server_, nullptr, WNOHANG) == server_; })) {
      kill(server_, SIGKILL);
      // Collects the killed server, so that it does not stay behind as a zombie.
      waitpid(server_, nullptr, 0);
    }
  }
  if (previousDisplay_) {
    setenv("DISPLAY", previousDisplay_->c_str(), 1);
  } else {
    unsetenv("DISPLAY");
  }
}

std::string TestDisplay::Xdotool(const std::vector<std::string>& arguments) {
  return RunProgram(XDOTOOL_PATH, "", arguments).out;
}

// Searches again until a visible window's caption equals the given one exactly; the pattern only
// narrows the candidates. Gives 0 when none appears in time, and the last one found when several
// match.
WindowId TestDisplay::WaitForWindow(const std::string& caption) {
  WindowId found = 0;
  PollUntil([&] {
    std::istringstream windows(
        Xdotool({"search", "--onlyvisible", "--name", RegexQuoted(caption)}));
    for (WindowId window; windows >> window;) {
      if (Caption(window) == caption) found = window;
    }
    return found != 0;
  });
  return found;
}

// Looks once and does not wait, so the list is empty if the window is not shown yet.
std::vector<WindowId> TestDisplay::WindowsOfClass(const std::string& windowClass) {
  std::istringstream output(
      Xdotool({"search", "--onlyvisible", "--classname", RegexQuoted(windowClass)}));
  std::vector<WindowId> windows;
  for (WindowId window; output >> window;) windows.push_back(window);
  return windows;
}

std::string TestDisplay::Caption(WindowId window) {
  std::string caption = Xdotool({"getwindowname", std::to_string(window)});
  if (!caption.empty() && caption.back() == '\n') caption.pop_back();
  return caption;
}

bool TestDisplay::IsVisible(WindowId window) {
  XWindowAttributes attributes;
  // A viewable window is mapped and so are all its ancestors. A window that has gone makes the
  // request fail and counts as not visible.
  return XGetWindowAttributes(connection_, window, &attributes) != 0 &&
         attributes.map_state == IsViewable;
}

void TestDisplay::Focus(WindowId window) {
  Xdotool({"windowfocus", "--sync", std::to_string(window)});
}

// No window is named here or in Key, so the input goes to whichever window has the focus; call
// Focus first.
void TestDisplay::Type(const std::string& text) { Xdotool({"type", "--delay", "5", text}); }

void TestDisplay::Key(const std::string& keys) { Xdotool({"key", keys}); }

void TestDisplay::Resize(WindowId window, int width, int height) {
  Xdotool({"windowsize", std::to_string(window), std::to_string(width), std::to_string(height)});
}

// The whole drag is one xdotool run with positions relative to the window. The button stays down
// at the end point for holdSeconds, so what a program does while a drag rests there can be seen.
void TestDisplay::Drag(WindowId window, int fromX, int fromY, int toX, int toY,
                       double holdSeconds) {
  const std::string id = std::to_string(window);
  Xdotool({"mousemove", "--window", id, std::to_string(fromX), std::to_string(fromY), "mousedown",
           "1", "mousemove", "--window", id, std::to_string(toX), std::to_string(toY), "sleep",
           std::to_string(holdSeconds), "mouseup", "1"});
}

void TestDisplay::Click(WindowId window, int x, int y, int button) {
  Xdotool({"mousemove", "--window", std::to_string(window), std::to_string(x), std::to_string(y),
           "click", std::to_string(button)});
}

// Reads WM_NAME and gives it as UTF-8. A property of type STRING is Latin-1, so each byte from
// 0x80 up becomes two: 0xE9 gives 0xC3 0xA9. Other encodings are left to Xlib.
std::string TestDisplay::LegacyCaption(WindowId window) {
  XTextProperty property;
  if (XGetWMName(connection_, window, &property) == 0) return "";
  std::string caption;
  if (property.encoding == XA_STRING) {
    for (unsigned long i = 0; i < property.nitems; ++i) {
      const unsigned char c = property.value[i];
      if (c < 0x80) {
        caption += static_cast<char>(c);
      } else {
        caption += static_cast<char>(0xC0 | (c >> 6));
        caption += static_cast<char>(0x80 | (c & 0x3F));
      }
    }
  } else {
    char** list = nullptr;
    int count = 0;
    // Success means everything was converted; a positive result counts characters that could not
    // be, and then the caption stays empty. Only the first string of the list is used.
    if (Xutf8TextPropertyToTextList(connection_, &property, &list, &count) == Success &&
        count > 0) {
      caption = list[0];
    }
    if (list != nullptr) XFreeStringList(list);
  }
  XFree(property.value);
  return caption;
}

std::pair<std::string, std::string> TestDisplay::WindowClass(WindowId window) {
  XClassHint hint = {};
  if (XGetClassHint(connection_, window, &hint) == 0) return {};
  // Xlib allocated both names, so they are copied before they are freed.
  std::pair<std::string, std::string> names = {hint.res_name, hint.res_class};
  XFree(hint.res_name);
  XFree(hint.res_class);
  return names;
}

bool TestDisplay::HasIcon(WindowId window) {
  Atom type;
  int format;
  unsigned long items = 0;
  unsigned long after;
  unsigned char* data = nullptr;
  // Four items at most are fetched, as it only matters whether there are any. With no such
  // property, or a failed request, the count stays 0.
  XGetWindowProperty(connection_, window, XInternAtom(connection_, "_NET_WM_ICON", False), 0, 4,
                     False, AnyPropertyType, &type, &format, &items, &after, &data);
  if (data != nullptr) XFree(data);
  return items > 0;
}

// A selection lives in the client that owns it, so it lasts only while this xclip runs: -quiet
// keeps xclip in the foreground, and the caller gets the running process. xclip takes the
// selection after its input ends, hence CloseInput before the wait until the text can be read
// back.
std::unique_ptr<RunningProgram> TestDisplay::Offer(const std::string& selection,
                                                   const std::string& text) {
  auto xclip = std::make_unique<RunningProgram>(
      XCLIP_PATH, std::vector<std::string>{"-quiet", "-selection", selection, "-in"});
  xclip->Send(text);
  xclip->CloseInput();
  PollUntil([&] { return Selection(selection) == text; });
  return xclip;
}

std::string TestDisplay::Selection(const std::string& selection) {
  return RunProgram(XCLIP_PATH, "", {"-out", "-selection", selection}).out;
}

// Sends the message a window manager sends for its close button, so the program can decide what to
// do. It is only flushed out; the call does not wait for the program to react.
void TestDisplay::SendClose(WindowId window) {
  XEvent event = {};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(connection_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(connection_, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(connection_, window, False, NoEventMask, &event);
  XFlush(connection_);
}

// Replaces the whole resource string on the root window. Xlib programs read it when they connect,
// so set it before starting the program that should see it.
void TestDisplay::SetResources(const std::string& resources) {
  const Window root = DefaultRootWindow(connection_);
  XChangeProperty(connection_, root, XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(resources.data()),
                  static_cast<int>(resources.size()));
  XSync(connection_, False);
}

void TestDisplay::Destroy(WindowId window) {
  XDestroyWindow(connection_, window);
  // The sync returns once the server has carried out the request, so the window is gone when the
  // test goes on.
  XSync(connection_, False);
}

void TestDisplay::RequestSelectionForNobody(WindowId window) {
  // Creating and destroying a window gives an id that was real and now belongs to nobody. A
  // program that answers the request by writing to it gets a BadWindow error from the server.
  const Window gone =
      XCreateSimpleWindow(connection_, DefaultRootWindow(connection_), 0, 0, 1, 1, 0, 0, 0);
  XDestroyWindow(connection_, gone);
  XEvent event = {};
  event.xselectionrequest.type = SelectionRequest;
  event.xselectionrequest.owner = window;
  event.xselectionrequest.requestor = gone;
  event.xselectionrequest.selection = XA_PRIMARY;
  event.xselectionrequest.target = XInternAtom(connection_, "UTF8_STRING", False);
  event.xselectionrequest.property = XInternAtom(connection_, "KORVADEL_TEST", False);
  event.xselectionrequest.time = CurrentTime;
  XSendEvent(connection_, window, False, NoEventMask, &event);
  XSync(connection_, False);
}

void TestDisplay::Disconnect(WindowId window) {
  // Unlike Destroy, this closes the program's whole connection to the server, whichever of its
  // windows is given.
  XKillClient(connection_, window);
  XSync(connection_, False);
}

// The position is relative to the parent window. A window that has gone gives an all-zero box,
// which FindCursor recognises by its width.
PixelBox TestDisplay::Geometry(WindowId window) {
  XWindowAttributes attributes;
  if (XGetWindowAttributes(connection_, window, &attributes) == 0) return {};
  return {attributes.x, attributes.y, attributes.width, attributes.height};
}

std::vector<PixelBox> TestDisplay::DamageDuring(WindowId window,
                                                std::chrono::milliseconds duration) {
  int eventBase = 0;
  int errorBase = 0;
  if (!XDamageQueryExtension(connection_, &eventBase, &errorBase)) return {};
  // At the raw level each damaged rectangle is reported as it is drawn, without merging and
  // without the damage having to be cleared in between.
  const Damage damage = XDamageCreate(connection_, window, XDamageReportRawRectangles);
  // A new damage object reports the whole window first.
  XSync(connection_, True);
  std::vector<PixelBox> boxes;
  const auto until = std::chrono::steady_clock::now() + duration;
  while (std::chrono::steady_clock::now() < until) {
    while (XPending(connection_) > 0) {
      XEvent event;
      XNextEvent(connection_, &event);
      if (event.type != eventBase + XDamageNotify) continue;
      const XRectangle& area = reinterpret_cast<const XDamageNotifyEvent&>(event).area;
      boxes.push_back({area.x, area.y, area.width, area.height});
    }
    // Xlib's queue is emptied first, since events already read would not wake poll. The 10 ms
    // limit lets the loop notice the end of the duration even when nothing is drawn.
    pollfd connection = {ConnectionNumber(connection_), POLLIN, 0};
    poll(&connection, 1, 10);
  }
  XDamageDestroy(connection_, damage);
  // Throws away events still queued, so that a later call does not count them as its own.
  XSync(connection_, True);
  return boxes;
}

// Gives the smallest box around all pixels of the cursor's colour, in window coordinates. Other
// pixels of exactly that colour would widen it.
std::optional<PixelBox> TestDisplay::FindCursor(WindowId window) {
  const PixelBox size = Geometry(window);
  if (size.width == 0) return std::nullopt;
  XImage* image = XGetImage(connection_, window, 0, 0, size.width, size.height, AllPlanes, ZPixmap);
  if (image == nullptr) return std::nullopt;
  const Rgb cursor = window_colours::kCursor;
  // The edges start inside out, so the first match sets all four; right stays -1 if there is none.
  int left = size.width, top = size.height, right = -1, bottom = -1;
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      if (Component(pixel, image->red_mask) != cursor.red ||
          Component(pixel, image->green_mask) != cursor.green ||
          Component(pixel, image->blue_mask) != cursor.blue) {
        continue;
      }
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x);
      bottom = std::max(bottom, y);
    }
  }
  XDestroyImage(image);
  if (right < 0) return std::nullopt;
  // Both edges are inclusive, hence the added one: columns 8 to 15 make a width of 8.
  return PixelBox{left, top, right - left + 1, bottom - top + 1};
}

// The picture is written by the import command, and its exit code alone decides the result.
bool TestDisplay::Screenshot(WindowId window, const std::string& path) {
  return RunProgram(IMPORT_PATH, "", {"-window", std::to_string(window), path}).exitCode == 0;
}

}  // namespace korvadel
