#include "options.h"

#include <array>
#include <utility>

namespace korvadel {

namespace {
constexpr std::array<std::pair<std::string_view, DeviceChoice>, 3> kDeviceOptions = {{
    {"--window", DeviceChoice::kWindow},
    {"--terminal", DeviceChoice::kTerminal},
    {"--stream", DeviceChoice::kStream},
}};

Options UsageError(std::string message) {
  Options options;
  options.action = Options::Action::kUsageError;
  options.error = std::move(message);
  return options;
}

// "-" alone names standard input by custom, so it is an operand, not an option.
bool IsOption(std::string_view argument) { return argument.size() > 1 && argument[0] == '-'; }
}  // namespace

Options ParseOptions(const std::vector<std::string_view>& arguments) {
  Options options;
  bool help = false;
  bool version = false;
  bool deviceChosen = false;
  bool optionsEnded = false;
  for (const std::string_view argument : arguments) {
    if (optionsEnded || !IsOption(argument)) {
      return UsageError("unexpected argument '" + std::string(argument) + "'");
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    if (argument == "--help" || argument == "-h") {
      help = true;
      continue;
    }
    if (argument == "--version") {
      version = true;
      continue;
    }
    bool known = false;
    for (const auto& [name, device] : kDeviceOptions) {
      if (argument != name) continue;
      if (deviceChosen && options.device != device) {
        return UsageError("choose one device, not both " + std::string(argument) +
                          " and an earlier one");
      }
      options.device = device;
      deviceChosen = known = true;
    }
    if (!known) {
      return UsageError("unknown option '" + std::string(argument) + "'");
    }
  }
  if (help) {
    options.action = Options::Action::kHelp;
  } else if (version) {
    options.action = Options::Action::kVersion;
  }
  return options;
}

}  // namespace korvadel
