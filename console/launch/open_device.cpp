#include "open_device.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

#include "program_file.h"
#include "stream_device.h"
#include "terminal_device.h"
#ifdef KRV_WINDOW_PLUGIN
#include "window_plugin.h"
#endif

namespace korvadel {

namespace {
OpenedDevice NotOpened(std::string reason) { return {nullptr, std::move(reason)}; }

OpenedDevice OpenStreamDevice() {
  return {std::make_unique<StreamDevice>(STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO), ""};
}

OpenedDevice OpenTerminalDevice() {
  OpenedDevice opened;
  opened.device = TerminalDevice::Open(opened.whyNot);
  return opened;
}

#ifdef KRV_WINDOW_PLUGIN
constexpr std::size_t kReasonSize = 256;

std::string Parent(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

// Found from the running program's own file, so that the build tree and an installed tree work
// alike: <prefix>/bin/<program> loads <prefix>/lib/korvadel/<plugin>.
std::string PluginPath() { return Parent(Parent(ProgramFile())) + "/" + KRV_WINDOW_PLUGIN; }

// The window device is a plugin, loaded only here, so that the other devices never load FLTK
// and X.
OpenedDevice OpenWindowDevice(const ProgramInfo& program) {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') {
    return NotOpened("no display to open a window on (DISPLAY is not set)");
  }
  const std::string path = PluginPath();
  if (access(path.c_str(), F_OK) != 0) {
    return NotOpened("the window device is not installed (" + path + " is missing)");
  }
  // Loaded for the rest of the run; the symbols of its libraries stay its own.
  void* plugin = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  const auto open =
      plugin != nullptr
          ? reinterpret_cast<OpenWindowDeviceFunction>(dlsym(plugin, kOpenWindowDeviceSymbol))
          : nullptr;
  if (open == nullptr) {
    return NotOpened("the window device cannot be loaded: " + std::string(dlerror()));
  }
  char reason[kReasonSize] = "";
  ConsoleDevice* device = open(program.name, reason, sizeof reason);
  if (device == nullptr) return NotOpened(reason);
  return {std::unique_ptr<ConsoleDevice>(device), ""};
}
#else
OpenedDevice OpenWindowDevice(const ProgramInfo&) {
  return NotOpened("this build has no window device");
}
#endif
}  // namespace

OpenedDevice OpenDevice(DeviceChoice choice, const ProgramInfo& program) {
  switch (choice) {
    case DeviceChoice::kWindow:
      return OpenWindowDevice(program);
    case DeviceChoice::kTerminal:
      return OpenTerminalDevice();
    case DeviceChoice::kStream:
      return OpenStreamDevice();
    case DeviceChoice::kAutomatic:
      break;
  }
  if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
    OpenedDevice terminal = OpenTerminalDevice();
    // A terminal the terminal device cannot drive still has lines.
    if (terminal.device) return terminal;
  }
  return OpenStreamDevice();
}

}  // namespace korvadel
