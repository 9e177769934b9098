#pragma once

#include <sys/types.h>
#include <time.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct _XDisplay;

namespace korvadel {

class RunningProgram;

using WindowId = unsigned long;

struct PixelBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Polls `done` in short steps until it holds; false after a generous time-out.
template <typename Done>
bool PollUntil(Done done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    const timespec step = {0, 10'000'000};
    nanosleep(&step, nullptr);
  }
  return true;
}

// An X server of the test's own (Xvfb on a free display number) and what the window tests do on
// it: xdotool finds windows by their captions, types and moves the pointer; xclip offers and
// reads the selections; a few lines of Xlib send the Close button's WM_DELETE_WINDOW, read the
// name properties and find the cursor by its colour. DISPLAY names it while it lives.
class TestDisplay {
 public:
  // A screen of 1280 x 1024 at 96 dpi, as large to the eye at another resolution.
  explicit TestDisplay(int dpi = 96);
  ~TestDisplay();
  TestDisplay(const TestDisplay&) = delete;
  TestDisplay& operator=(const TestDisplay&) = delete;

  bool Ready() const { return connection_ != nullptr; }

  // The visible window with exactly this caption, once it shows; 0 on time-out.
  WindowId WaitForWindow(const std::string& caption);
  // The visible windows of a program's window class.
  std::vector<WindowId> WindowsOfClass(const std::string& windowClass);
  std::string Caption(WindowId window);
  // WM_NAME, Latin-1 or compound text, in UTF-8.
  std::string LegacyCaption(WindowId window);
  bool HasIcon(WindowId window);
  // WM_CLASS: the instance and the class, "" each when it has none.
  std::pair<std::string, std::string> WindowClass(WindowId window);
  bool IsVisible(WindowId window);

  void Focus(WindowId window);
  void Type(const std::string& text);
  void Key(const std::string& keys);
  void Resize(WindowId window, int width, int height);
  // A drag with the left button, held where it ends for `holdSeconds`, or a click of a button,
  // at points of the window (or beyond its edges).
  void Drag(WindowId window, int fromX, int fromY, int toX, int toY, double holdSeconds = 0);
  void Click(WindowId window, int x, int y, int button);
  void SendClose(WindowId window);
  // The X resources that programs started from now on read (RESOURCE_MANAGER), as xrdb sets them.
  void SetResources(const std::string& resources);
  // Another client destroys the window, which the program then draws in and changes no more.
  void Destroy(WindowId window);
  // A request for the PRIMARY selection from a window that is gone, as the window's own event: the
  // program's answer is a request the X server refuses.
  void RequestSelectionForNobody(WindowId window);
  // The X server ends the connection of the program that made the window, as when the display
  // goes away.
  void Disconnect(WindowId window);

  PixelBox Geometry(WindowId window);
  // Each rectangle the window was drawn in during `duration`, as X damage events report it.
  std::vector<PixelBox> DamageDuring(WindowId window, std::chrono::milliseconds duration);
  // Where the cursor is drawn in the window; none when it is out of view.
  std::optional<PixelBox> FindCursor(WindowId window);
  bool Screenshot(WindowId window, const std::string& path);

  // xclip holding `text` as the "primary" or "clipboard" selection, once it does.
  std::unique_ptr<RunningProgram> Offer(const std::string& selection, const std::string& text);
  std::string Selection(const std::string& selection);

 private:
  std::string Xdotool(const std::vector<std::string>& arguments);

  pid_t server_ = -1;
  _XDisplay* connection_ = nullptr;
  std::optional<std::string> previousDisplay_;
};

}  // namespace korvadel
