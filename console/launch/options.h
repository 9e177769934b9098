#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvadel {

enum class DeviceChoice { kAutomatic, kWindow, kTerminal, kStream };

// What the command line asks for. The programs take options only: no operands.
struct Options {
  enum class Action { kRun, kHelp, kVersion, kUsageError };
  Action action = Action::kRun;
  DeviceChoice device = DeviceChoice::kAutomatic;
  std::string error;  // for kUsageError: the one-line message, without the program name
};

Options ParseOptions(const std::vector<std::string_view>& arguments);

}  // namespace korvadel
