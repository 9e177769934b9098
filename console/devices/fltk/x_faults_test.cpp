// A request the X server refuses closes the window, with one line on standard error, unless it
// is about another client's window, which may be gone at any time.
#include "x_faults.h"

// gtest before Xlib, whose macros (None, Bool) would break it.
// clang-format off
#include <gtest/gtest.h>
#include <X11/Xlib.h>
// clang-format on
#include <unistd.h>

#include <deque>
#include <string>

#include "window_test_display.h"

namespace korvadel {
namespace {

// What fd 2 receives while the object lives.
class CapturedErrors {
 public:
  CapturedErrors() {
    EXPECT_EQ(pipe(pipe_), 0);
    saved_ = dup(STDERR_FILENO);
    dup2(pipe_[1], STDERR_FILENO);
  }
  ~CapturedErrors() { Restore(); }
  std::string Text() {
    Restore();
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(pipe_[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    close(pipe_[0]);
    return text;
  }

 private:
  void Restore() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    close(pipe_[1]);
    saved_ = -1;
  }
  int pipe_[2] = {-1, -1};
  int saved_ = -1;
};

TEST(XFaultsTest, ARefusalAboutTheProgramsOwnWindowClosesItAndOneAboutAnotherClientsDoesNot) {
  TestDisplay display;
  ASSERT_TRUE(display.Ready());
  Display* ours = XOpenDisplay(nullptr);
  Display* other = XOpenDisplay(nullptr);
  ASSERT_NE(ours, nullptr);
  ASSERT_NE(other, nullptr);
  const Window othersGone =
      XCreateSimpleWindow(other, DefaultRootWindow(other), 0, 0, 1, 1, 0, 0, 0);
  XDestroyWindow(other, othersGone);
  XSync(other, False);
  const Window oursNever = XAllocID(ours);  // of our own range, never made

  struct Case {
    const char* what;
    Window window;
    bool closes;
  };
  for (const Case& c : {Case{"another client's window, gone", othersGone, false},
                        Case{"a window of the program's own that is not there", oursNever, true}}) {
    std::deque<ConsoleInput> inputs;
    CapturedErrors errors;
    {
      XFaults faults(ours, "reckon", inputs);
      XMapWindow(ours, c.window);
      XSync(ours, False);
    }
    const std::string said = errors.Text();
    if (c.closes) {
      ASSERT_EQ(inputs.size(), 1u) << c.what;
      EXPECT_EQ(inputs.front().kind, ConsoleInput::Kind::kCloseRequest) << c.what;
      EXPECT_EQ(said.rfind("reckon: the X server refused a request: BadWindow", 0), 0u) << said;
      EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
    } else {
      EXPECT_TRUE(inputs.empty()) << c.what;
      EXPECT_EQ(said, "") << c.what;
    }
  }
  XCloseDisplay(other);
  XCloseDisplay(ours);
}

}  // namespace
}  // namespace korvadel
