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
      {{"--stream", "--help"}, Action::kHelp, DeviceChoice::kStream},
      {{"--version"}, Action::kVersion, DeviceChoice::kAutomatic},
      {{"--help", "--version"}, Action::kHelp, DeviceChoice::kAutomatic},
  };
  for (const Case& c : cases) {
    const Options options = ParseOptions(c.arguments);
    EXPECT_EQ(options.action, c.action);
    EXPECT_EQ(options.device, c.device);
  }
}

TEST(OptionsTest, AnythingElseIsAUsageErrorNamingTheOption) {
  struct Case {
    std::vector<std::string_view> arguments;
    std::string_view named;
  };
  const std::vector<Case> cases = {
      {{"-h"}, "-h"},         {{"12"}, "12"}, {{"--stream", "--bogus"}, "--bogus"},
      {{"--help", "x"}, "x"}, {{""}, "''"},   {{"--stream", "--window"}, "--window"},
  };
  for (const Case& c : cases) {
    const Options options = ParseOptions(c.arguments);
    EXPECT_EQ(options.action, Action::kUsageError);
    EXPECT_NE(options.error.find(c.named), std::string::npos) << options.error;
  }
}

}  // namespace
}  // namespace korvadel
