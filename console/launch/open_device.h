#pragma once

#include <memory>
#include <string>

#include "console_device.h"
#include "options.h"
#include "program_info.h"

namespace korvadel {

// A device ready for the console, or none and the one-line reason why.
struct OpenedDevice {
  std::unique_ptr<ConsoleDevice> device;
  std::string whyNot;
};

// The device the command line chose (for --window, the window device that ChooseWindow picks),
// or without a choice the terminal when standard input and output are both terminals it can
// drive, the stream otherwise.
OpenedDevice OpenDevice(DeviceChoice choice, const ProgramInfo& program);

// The accessibility probe at `probePath`, loaded as any plugin is, asked as --window asks it:
// whether the desktop's accessibility is on, or why the probe could not be asked.
struct ProbeAnswer {
  bool on;
  std::string whyNot;
};
ProbeAnswer AskAccessibilityProbe(const std::string& probePath);

}  // namespace korvadel
