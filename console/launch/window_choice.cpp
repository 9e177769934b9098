/*
 * Picks the window toolkit from the environment and what is installed, or gives a reason why none
 * can open. A toolkit named in KORVADEL_WINDOW is kept even when it is not installed; otherwise
 * the preferred one may give way to the other. An empty reason therefore does not promise that the
 * chosen one is installed.
 */
#include "window_choice.h"

#include <string_view>

namespace korvadel {

namespace {
bool IsSet(const char* value) { return value != nullptr && *value != '\0'; }

bool IsInstalled(WindowToolkit toolkit, InstalledWindows installed) {
  return toolkit == WindowToolkit::kGtk ? installed.gtk : installed.fltk;
}

WindowToolkit Other(WindowToolkit toolkit) {
  return toolkit == WindowToolkit::kGtk ? WindowToolkit::kFltk : WindowToolkit::kGtk;
}

WindowToolkit Preferred(bool wayland, InstalledWindows installed,
                        const std::function<bool()>& accessibilityOn) {
  if (wayland) return WindowToolkit::kGtk;
  // Only a choice between two installed devices is worth the question.
  return installed.gtk && installed.fltk && accessibilityOn() ? WindowToolkit::kGtk
                                                              : WindowToolkit::kFltk;
}
}  // namespace

WindowChoice ChooseWindow(const WindowEnvironment& environment, InstalledWindows installed,
                          const std::function<bool()>& accessibilityOn) {
  const bool wayland = IsSet(environment.waylandDisplay);
  const bool x = IsSet(environment.display);
  bool forced = false;
  WindowToolkit toolkit = WindowToolkit::kFltk;
  if (IsSet(environment.korvadelWindow)) {
    const std::string_view asked = environment.korvadelWindow;
    // Compared exactly, so "GTK" is refused too, and before the displays are considered.
    if (asked != "gtk" && asked != "fltk") {
      return {toolkit, "KORVADEL_WINDOW must be gtk or fltk, not '" + std::string(asked) + "'"};
    }
    forced = true;
    toolkit = asked == "gtk" ? WindowToolkit::kGtk : WindowToolkit::kFltk;
  }
  if (!wayland && !x) {
    return {toolkit, "no display to open a window on (neither WAYLAND_DISPLAY nor DISPLAY is set)"};
  }
  if (!forced) {
    toolkit = Preferred(wayland, installed, accessibilityOn);
    const WindowToolkit other = Other(toolkit);
    // GTK opens on either display, FLTK only on X. On Wayland alone with only FLTK installed the
    // choice stays GTK; with DISPLAY set too it becomes FLTK.
    const bool otherOpensHere = other == WindowToolkit::kGtk || x;
    if (!IsInstalled(toolkit, installed) && IsInstalled(other, installed) && otherOpensHere) {
      toolkit = other;
    }
  }
  // Only a forced fltk gets here without X, since the choice above never takes FLTK on Wayland
  // alone.
  if (toolkit == WindowToolkit::kFltk && !x) {
    return {toolkit, "the FLTK window needs an X display (DISPLAY is not set)"};
  }
  return {toolkit, ""};
}

}  // namespace korvadel
