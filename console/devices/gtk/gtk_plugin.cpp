// The plugin's entry point: starts GTK on the session's display and makes the device.
#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>

#include "cell_scale.h"
#include "device_plugin.h"
#include "gtk_device.h"

namespace {
// The desktop's text scaling as GTK reads it (Xft.dpi under X, the text scaling factor of a
// Wayland desktop's settings), in dots per inch; none set is the plain 96.
double DesktopDpi() {
  int dpi = -1;  // in 1024ths
  g_object_get(gtk_settings_get_default(), "gtk-xft-dpi", &dpi, nullptr);
  return dpi > 0 ? dpi / 1024.0 : 96.0;
}

// Adds a feature to those an environment variable of GDK's lists, keeping what the user listed.
void AddToList(const char* variable, const char* value) {
  const char* listed = std::getenv(variable);
  char list[256];
  if (listed == nullptr || *listed == '\0') {
    std::snprintf(list, sizeof list, "%s", value);
  } else {
    std::snprintf(list, sizeof list, "%s,%s", listed, value);
  }
  setenv(variable, list, 1);
}

// A grid of text costs the cairo renderer least to draw and to start. Without GL at all, GDK also
// leaves the GL drivers unloaded when it opens the display: on a machine that renders GL in
// software, that is 60 MiB and half the start. GTK 4.16 moved the switch from GDK_DEBUG, where
// it would now be an unknown value and a warning, to GDK_DISABLE. The user's choice of renderer
// stands, GL with it.
void PreferCairoRenderer() {
  const char* renderer = std::getenv("GSK_RENDERER");
  if (renderer != nullptr && *renderer != '\0') return;
  setenv("GSK_RENDERER", "cairo", 1);
  if (gtk_get_major_version() == 4 && gtk_get_minor_version() < 16) {
    AddToList("GDK_DEBUG", "gl-disable");
  } else {
    AddToList("GDK_DISABLE", "gl");
  }
}
}  // namespace

// The program's name and mark go unused: GTK reports the display's faults itself, the window's
// preparation the buses' (accessibility_bus.cpp), and the icon is the program's own from the icon
// theme, by its desktop ID.
extern "C" __attribute__((visibility("default"))) korvadel::ConsoleDevice* korvadel_open_device(
    const char*, const char* desktopId, const korvadel::IconShape*, std::size_t, char* whyNot,
    std::size_t whyNotSize) noexcept {
  PreferCairoRenderer();
  // The program's name is its application ID for the desktop: the Wayland app id and the X
  // window class, so that the shell matches the window to its launcher.
  g_set_prgname(desktopId);
  if (!gtk_init_check()) {
    std::snprintf(
        whyNot, whyNotSize,
        "no display to open a window on (GTK reaches none by WAYLAND_DISPLAY or DISPLAY)");
    return nullptr;
  }
  return new korvadel::GtkDevice(korvadel::ScaleForDpi(DesktopDpi()), desktopId);
}
