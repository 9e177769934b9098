/*
 * Turns the device choice into an open device or a reason. The stream device is built in; the
 * terminal and window devices come from plugins, each checked as a file, loaded, and asked through
 * its entry function to make the device. Only the automatic choice falls back, from terminal to
 * stream; an explicit choice that fails returns its reason.
 */
#include "open_device.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

#include "device_plugin.h"
#include "plugin_file.h"
#include "program_file.h"
#include "stream_device.h"

namespace korvadel {

namespace {
// Room for a reason of 255 characters and its terminating null.
constexpr std::size_t kReasonSize = 256;

OpenedDevice NotOpened(std::string reason) { return {nullptr, std::move(reason)}; }

OpenedDevice OpenStreamDevice() {
  return {std::make_unique<StreamDevice>(STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO), ""};
}

std::string Parent(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

// A device from its plugin, found from the running program's own file, so that the build tree
// and an installed tree work alike: <prefix>/bin/<program> loads <prefix>/lib/korvadel/<plugin>.
OpenedDevice OpenPluginDevice(const char* relativePath, const std::string& device,
                              const ProgramInfo& program) {
  // Two steps up from the program: /opt/k/bin/demo gives /opt/k, to which the relative path is
  // added.
  const std::string path = Parent(Parent(ProgramFile())) + "/" + relativePath;
  if (access(path.c_str(), F_OK) != 0) {
    return NotOpened("the " + device + " device is not installed (" + path + " is missing)");
  }
  if (const std::string damaged = WhyNotAPlugin(path); !damaged.empty()) {
    return NotOpened("the " + device + " device cannot be loaded: " + path + ": " + damaged);
  }
  // Loaded for the rest of the run; the symbols of its libraries stay its own.
  void* plugin = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  const auto open = plugin != nullptr
                        ? reinterpret_cast<OpenDeviceFunction>(dlsym(plugin, kOpenDeviceSymbol))
                        : nullptr;
  // Covers both a failed load and a missing symbol; dlerror tells of the latest failure, so no
  // other dl call may come between.
  if (open == nullptr) {
    return NotOpened("the " + device + " device cannot be loaded: " + std::string(dlerror()));
  }
  // Starts empty, so a plugin that fails without writing a reason gives an empty one, not stray
  // bytes.
  char reason[kReasonSize] = "";
  ConsoleDevice* opened = open(program.name, program.desktopId, program.iconMark.data(),
                               program.iconMark.size(), reason, sizeof reason);
  if (opened == nullptr) return NotOpened(reason);
  // From here the caller owns the device. The plugin is not closed, since the device's code lies
  // in it.
  return {std::unique_ptr<ConsoleDevice>(opened), ""};
}

OpenedDevice OpenTerminalDevice(const ProgramInfo& program) {
  return OpenPluginDevice(KRV_TERMINAL_PLUGIN, "terminal", program);
}

OpenedDevice OpenWindowDevice(const ProgramInfo& program) {
#ifdef KRV_GTK_WINDOW_PLUGIN
  // GTK finds its display itself, a Wayland one too.
  if (const char* chosen = std::getenv("KORVADEL_WINDOW"); chosen && std::string(chosen) == "gtk") {
    return OpenPluginDevice(KRV_GTK_WINDOW_PLUGIN, "gtk window", program);
  }
#endif
#ifdef KRV_WINDOW_PLUGIN
  const char* display = std::getenv("DISPLAY");
  // An empty DISPLAY counts as unset.
  if (display == nullptr || *display == '\0') {
    return NotOpened("no display to open a window on (DISPLAY is not set)");
  }
  return OpenPluginDevice(KRV_WINDOW_PLUGIN, "window", program);
#else
  (void)program;
  return NotOpened("this build has no window device");
#endif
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

}  // namespace korvadel
