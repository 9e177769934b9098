#include "open_device.h"

#include <unistd.h>

#include <cstdlib>

#include "accessibility_probe.h"
#include "device_plugin.h"
#include "plugin_loader.h"
#include "stream_device.h"
#include "window_choice.h"

namespace korvadel {

namespace {
constexpr std::size_t kReasonSize = 256;

// The window plugins this build has, each under the prefix; null where it has none.
#ifdef KRV_FLTK_WINDOW_PLUGIN
constexpr const char* kFltkWindowPlugin = KRV_FLTK_WINDOW_PLUGIN;
#else
constexpr const char* kFltkWindowPlugin = nullptr;
#endif
#ifdef KRV_GTK_WINDOW_PLUGIN
constexpr const char* kGtkWindowPlugin = KRV_GTK_WINDOW_PLUGIN;
constexpr const char* kGtkWindowPreparation = KRV_GTK_WINDOW_PREPARATION;
#else
constexpr const char* kGtkWindowPlugin = nullptr;
constexpr const char* kGtkWindowPreparation = nullptr;
#endif

OpenedDevice NotOpened(std::string reason) { return {nullptr, std::move(reason)}; }

OpenedDevice OpenStreamDevice() {
  return {std::make_unique<StreamDevice>(STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO), ""};
}

OpenedDevice OpenPluginDevice(const char* relativePath, const std::string& device,
                              const ProgramInfo& program, const char* preparationPath = nullptr) {
  // The preparation (see device_plugin.h) works while the device's plugin loads.
  FinishPreparingFunction finishPreparing = nullptr;
  if (preparationPath != nullptr) {
    const PluginEntry prepare = LoadPluginEntry(PluginPath(preparationPath), kPrepareDeviceSymbol);
    if (prepare.function == nullptr) {
      return NotOpened("the " + device + " device " + prepare.whyNot);
    }
    finishPreparing = reinterpret_cast<PrepareDeviceFunction>(prepare.function)(program.name);
  }
  const PluginEntry entry = LoadPluginEntry(PluginPath(relativePath), kOpenDeviceSymbol);
  if (finishPreparing != nullptr) finishPreparing();
  if (entry.function == nullptr) return NotOpened("the " + device + " device " + entry.whyNot);
  char reason[kReasonSize] = "";
  ConsoleDevice* opened = reinterpret_cast<OpenDeviceFunction>(entry.function)(
      program.name, program.desktopId, program.iconMark.data(), program.iconMark.size(), reason,
      sizeof reason);
  if (opened == nullptr) return NotOpened(reason);
  return {std::unique_ptr<ConsoleDevice>(opened), ""};
}

OpenedDevice OpenTerminalDevice(const ProgramInfo& program) {
  return OpenPluginDevice(KRV_TERMINAL_PLUGIN, "terminal", program);
}

bool IsInstalledPlugin(const char* relativePath) {
  return relativePath != nullptr && IsInstalled(PluginPath(relativePath));
}

// Without the probe (the GTK window's package ships it), as off.
bool DesktopAccessibilityOn() {
#ifdef KRV_ACCESSIBILITY_PROBE
  return AskAccessibilityProbe(PluginPath(KRV_ACCESSIBILITY_PROBE)).on;
#else
  return false;
#endif
}

OpenedDevice OpenWindowDevice(const ProgramInfo& program) {
  if (kFltkWindowPlugin == nullptr && kGtkWindowPlugin == nullptr) {
    return NotOpened("this build has no window device");
  }
  const WindowChoice choice = ChooseWindow(
      {std::getenv("KORVADEL_WINDOW"), std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY")},
      {IsInstalledPlugin(kFltkWindowPlugin), IsInstalledPlugin(kGtkWindowPlugin)},
      DesktopAccessibilityOn);
  if (!choice.whyNot.empty()) return NotOpened(choice.whyNot);
  const bool gtk = choice.toolkit == WindowToolkit::kGtk;
  const char* plugin = gtk ? kGtkWindowPlugin : kFltkWindowPlugin;
  const std::string device = gtk ? "GTK window" : "FLTK window";
  if (plugin == nullptr) return NotOpened("this build has no " + device + " device");
  return OpenPluginDevice(plugin, device, program, gtk ? kGtkWindowPreparation : nullptr);
}
}  // namespace

OpenedDevice OpenDevice(DeviceChoice choice, const ProgramInfo& program) {
  switch (choice) {
    case DeviceChoice::kWindow:
      return OpenWindowDevice(program);
    case DeviceChoice::kTerminal:
      return OpenTerminalDevice(program);
    case DeviceChoice::kStream:
      return OpenStreamDevice();
    case DeviceChoice::kAutomatic:
      break;
  }
  // Both ends must be terminals; with either one redirected the stream is used. When the terminal
  // device fails here, its reason is dropped.
  if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
    OpenedDevice terminal = OpenTerminalDevice(program);
    // A terminal the terminal device cannot drive still has lines.
    if (terminal.device) return terminal;
  }
  return OpenStreamDevice();
}

ProbeAnswer AskAccessibilityProbe(const std::string& probePath) {
  const PluginEntry probe = LoadPluginEntry(probePath, kAccessibilityProbeSymbol);
  if (probe.function == nullptr) return {false, "the probe " + probe.whyNot};
  return {reinterpret_cast<AccessibilityProbeFunction>(probe.function)() == 1, ""};
}

}  // namespace korvadel
