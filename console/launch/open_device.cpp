#include "open_device.h"

#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <thread>
#include <utility>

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

// A device's preparation (see device_plugin.h) runs beside the loading of the device's plugin.
class Preparation {
 public:
  // With no preparation, nothing runs.
  Preparation(const PluginEntry& entry, const char* programName) {
    if (entry.function == nullptr) return;
    const auto prepare = reinterpret_cast<PrepareDeviceFunction>(entry.function);
    try {
      thread_ = std::thread([this, prepare, programName] { finish_ = prepare(programName); });
    } catch (const std::system_error&) {
      finish_ = prepare(programName);  // no thread to be had: in turn, then
    }
  }
  Preparation(const Preparation&) = delete;
  Preparation& operator=(const Preparation&) = delete;
  ~Preparation() { Finish(); }

  // Waits for the preparation, and finishes it on this thread.
  void Finish() {
    if (thread_.joinable()) thread_.join();
    if (finish_ != nullptr) std::exchange(finish_, nullptr)();
  }

 private:
  std::thread thread_;
  FinishPreparingFunction finish_ = nullptr;
};

OpenedDevice OpenPluginDevice(const char* relativePath, const std::string& device,
                              const ProgramInfo& program, const char* preparationPath = nullptr) {
  PluginEntry prepare = {nullptr, ""};
  if (preparationPath != nullptr) {
    prepare = LoadPluginEntry(PluginPath(preparationPath), kPrepareDeviceSymbol);
    if (prepare.function == nullptr)
      return NotOpened("the " + device + " device " + prepare.whyNot);
  }
  Preparation preparation(prepare, program.name);
  const PluginEntry entry = LoadPluginEntry(PluginPath(relativePath), kOpenDeviceSymbol);
  preparation.Finish();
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
