// The plugin's entry point: checks the terminal and makes the device.
#include <cstdio>
#include <string>

#include "device_plugin.h"
#include "terminal_device.h"

extern "C" __attribute__((visibility("default"))) korvadel::ConsoleDevice* korvadel_open_device(
    const char*, const char*, const korvadel::IconShape*, std::size_t, char* whyNot,
    std::size_t whyNotSize) noexcept {
  std::string reason;
  std::unique_ptr<korvadel::TerminalDevice> device = korvadel::TerminalDevice::Open(reason);
  if (!device) std::snprintf(whyNot, whyNotSize, "%s", reason.c_str());
  return device.release();
}
