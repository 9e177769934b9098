/*
 * Checks ChooseWindow with two tables, one of sessions where a window can be chosen and one of
 * those where a reason must come back instead. Each row supplies the environment and the installed
 * plugins, so neither is taken from the process running the test. The callback records that it was
 * called, so a row checks both the choice and whether the accessibility question was put.
 */
#include "window_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvadel {
namespace {

constexpr auto kFltk = WindowToolkit::kFltk;
constexpr auto kGtk = WindowToolkit::kGtk;
constexpr const char* kWayland = "wayland-0";
constexpr const char* kX = ":0";
// The braces fill fltk first, then gtk. Reordering the members of InstalledWindows would swap
// kFltkOnly and kGtkOnly without a compile error.
constexpr InstalledWindows kBoth = {true, true};
constexpr InstalledWindows kFltkOnly = {true, false};
constexpr InstalledWindows kGtkOnly = {false, true};
constexpr InstalledWindows kNeither = {false, false};

struct Case {
  const char* what;
  WindowEnvironment environment;  // KORVADEL_WINDOW, WAYLAND_DISPLAY, DISPLAY
  InstalledWindows installed;
  // What the callback answers if it is called. Where no question is expected the value must not
  // matter: X11 without GTK has it true and still expects FLTK.
  bool accessibilityOn;
  // The device expected even when its plugin is missing. Wayland with neither installed expects
  // kGtk and an empty whyNot, so a missing plugin is not reported through ChooseWindow.
  WindowToolkit toolkit;
  bool asksAccessibility;
};

TEST(WindowChoiceTest, ChoosesByTheSessionTheDesktopsAccessibilityAndWhatIsInstalled) {
  const std::vector<Case> cases = {
      {"Wayland", {nullptr, kWayland, nullptr}, kBoth, false, kGtk, false},
      {"Wayland with Xwayland", {nullptr, kWayland, kX}, kBoth, false, kGtk, false},
      {"X11, accessibility off", {nullptr, nullptr, kX}, kBoth, false, kFltk, true},
      {"X11, accessibility on", {nullptr, nullptr, kX}, kBoth, true, kGtk, true},
      {"an empty WAYLAND_DISPLAY is X11", {nullptr, "", kX}, kBoth, true, kGtk, true},
      {"X11 without GTK", {nullptr, nullptr, kX}, kFltkOnly, true, kFltk, false},
      {"X11 without FLTK", {nullptr, nullptr, kX}, kGtkOnly, false, kGtk, false},
      {"Wayland without GTK, on Xwayland", {nullptr, kWayland, kX}, kFltkOnly, false, kFltk, false},
      // FLTK cannot open there: the missing GTK is the reason to give.
      {"Wayland alone without GTK", {nullptr, kWayland, nullptr}, kFltkOnly, false, kGtk, false},
      {"X11 with neither installed", {nullptr, nullptr, kX}, kNeither, true, kFltk, false},
      {"Wayland with neither installed", {nullptr, kWayland, kX}, kNeither, false, kGtk, false},
      {"Wayland alone, none installed", {nullptr, kWayland, nullptr}, kNeither, false, kGtk, false},
      {"gtk forced under X11", {"gtk", nullptr, kX}, kBoth, false, kGtk, false},
      {"fltk forced on Wayland", {"fltk", kWayland, kX}, kBoth, true, kFltk, false},
      // A forced device is that device, installed or not: its absence is the reason.
      {"gtk forced, not installed", {"gtk", nullptr, kX}, kFltkOnly, false, kGtk, false},
      {"fltk forced, not installed", {"fltk", kWayland, kX}, kGtkOnly, false, kFltk, false},
      {"set but empty is not set", {"", nullptr, kX}, kBoth, true, kGtk, true},
  };
  for (const Case& c : cases) {
    bool asked = false;
    const WindowChoice choice = ChooseWindow(c.environment, c.installed, [&] {
      asked = true;
      return c.accessibilityOn;
    });
    EXPECT_EQ(choice.whyNot, "") << c.what;
    EXPECT_EQ(choice.toolkit, c.toolkit) << c.what;
    // The question costs a round trip on the session bus: only where its answer decides.
    EXPECT_EQ(asked, c.asksAccessibility) << c.what;
  }
}

// An unknown name is refused ahead of a missing display: ' gtk' with no display set gives the
// message about the name, not noDisplay. Names match exactly, so capitals or a leading space are
// refused, and the message quotes the value as written.
TEST(WindowChoiceTest, NoWindowWithoutADisplayItCanOpenOnOrForAnUnknownDevice) {
  struct Refusal {
    WindowEnvironment environment;
    InstalledWindows installed;
    std::string whyNot;
  };
  const std::string noDisplay =
      "no display to open a window on (neither WAYLAND_DISPLAY nor DISPLAY is set)";
  const std::string noX = "the FLTK window needs an X display (DISPLAY is not set)";
  const std::vector<Refusal> refusals = {
      {{nullptr, nullptr, nullptr}, kBoth, noDisplay},
      {{nullptr, "", ""}, kBoth, noDisplay},
      {{"gtk", nullptr, nullptr}, kBoth, noDisplay},
      {{"fltk", kWayland, nullptr}, kBoth, noX},
      {{"fltk", kWayland, ""}, kFltkOnly, noX},
      {{"qt", kWayland, kX}, kBoth, "KORVADEL_WINDOW must be gtk or fltk, not 'qt'"},
      {{"GTK", nullptr, kX}, kBoth, "KORVADEL_WINDOW must be gtk or fltk, not 'GTK'"},
      {{" gtk", nullptr, nullptr}, kBoth, "KORVADEL_WINDOW must be gtk or fltk, not ' gtk'"},
  };
  for (const Refusal& r : refusals) {
    bool asked = false;
    const WindowChoice choice = ChooseWindow(r.environment, r.installed, [&] {
      asked = true;
      return true;
    });
    // The toolkit is left unchecked, since a refusal opens no window.
    EXPECT_EQ(choice.whyNot, r.whyNot) << r.whyNot;
    EXPECT_FALSE(asked) << r.whyNot;
  }
}

}  // namespace
}  // namespace korvadel
