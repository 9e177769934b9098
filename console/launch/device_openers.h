#pragma once

#include <memory>
#include <string>

#include "console_device.h"
#include "program_info.h"

namespace korvadel {

// A device ready for the console, or none and the one-line reason why.
struct OpenedDevice {
  std::unique_ptr<ConsoleDevice> device;
  std::string whyNot;
};

// One opener a device, each in a file of its own, so that a device's libraries stay out of the
// others' way.
OpenedDevice OpenStreamDevice();
OpenedDevice OpenTerminalDevice(const ProgramInfo& program);
OpenedDevice OpenWindowDevice(const ProgramInfo& program);

}  // namespace korvadel
