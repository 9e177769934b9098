#include "options.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvadel {
namespace {

using Action = Options::Action;

TEST(OptionsTest, ParsesTheCommandLine) {
  struct Case {
    std::vector<std::string_view> arguments;
    Action action;
    DeviceChoice device;
  };
  const std::vector<Case> cases = {
      {{}, Action::kRun, DeviceChoice::kAutomatic},
      {{"--stream"}, Action::kRun, DeviceChoice::kStream},
      {{"--terminal"}, Action::kRun, DeviceChoice::kTerminal},
      {{"--window"}, Action::kRun, DeviceChoice::kWindow},
      {{"--window", "--window"}, Action::kRun, DeviceChoice::kWindow},
      {{"--help"}, Action::kHelp, DeviceChoice::kAutomatic},
      {{"-h"}, Action::kHelp, DeviceChoice::kAutomatic},
      {{"--terminal", "-h", "--"}, Action::kHelp, DeviceChoice::kTerminal},
      {{"--stream", "--help"}, Action::kHelp, DeviceChoice::kStream},
      {{"--version"}, Action::kVersion, DeviceChoice::kAutomatic},
      {{"--help", "--version"}, Action::kHelp, DeviceChoice::kAutomatic},
      {{"--"}, Action::kRun, DeviceChoice::kAutomatic},
      {{"--stream", "--"}, Action::kRun, DeviceChoice::kStream},
  };
  for (const Case& c : cases) {
    const Options options = ParseOptions(c.arguments);
    EXPECT_EQ(options.action, c.action);
    EXPECT_EQ(options.device, c.device);
  }
}

TEST(OptionsTest, AnythingElseIsAUsageErrorNamingTheArgument) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::string_view error;
  };
  const std::vector<Case> cases = {
      {{"-hx"}, "unknown option '-hx'"},
      {{"-H"}, "unknown option '-H'"},
      {{"--h"}, "unknown option '--h'"},
      {{"--stream", "--bogus"}, "unknown option '--bogus'"},
      {{"12"}, "unexpected argument '12'"},
      {{"--help", "x"}, "unexpected argument 'x'"},
      {{"-"}, "unexpected argument '-'"},
      {{""}, "unexpected argument ''"},
      {{"--", "x"}, "unexpected argument 'x'"},
      {{"--", "--help"}, "unexpected argument '--help'"},
      {{"--", "--"}, "unexpected argument '--'"},
      {{"--stream", "--window"}, "choose one device, not both --window and an earlier one"},
  };
  for (const Case& c : cases) {
    const Options options = ParseOptions(c.arguments);
    EXPECT_EQ(options.action, Action::kUsageError);
    EXPECT_EQ(options.error, c.error);
  }
}

}  // namespace
}  // namespace korvadel
